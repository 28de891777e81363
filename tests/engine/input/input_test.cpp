/*
 * Feeds made-up presses, keys, fingers and pad axes in through SimulatedInput, runs frames, and
 * checks what Input and the input actions then report. Tests often queue several events before a
 * frame runs, then let PhasesOver or HeardOver advance the frames. Listeners write words into one
 * string that HeardOver empties, so each expectation covers just what came since the last reading.
 */
#include "engine/input/input.h"

#include "engine/app/application.h"
#include "engine/input/input_actions.h"
#include "engine/input/simulated_input.h"
#include "engine/render/screen.h"
#include "engine/ui/alert/alert.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using enum TouchPhase;

class InputTest : public test::EngineTest {
protected:
    /// The first pointer's phases over some frames; a frame without one adds nothing.
    std::vector<TouchPhase> PhasesOver(int frames) {
        std::vector<TouchPhase> phases;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            if (!Input::Pointers().empty()) phases.push_back(Input::Pointers().front().phase);
        }
        return phases;
    }

    // The name must be that of an existing action. Each call adds three more listeners, so
    // watching one action twice would double its words.
    InputAction& Watch(std::string_view name) {
        InputAction& action = *InputActions::Find(name);
        action.started.Add([this](auto&) { heard += "started "; });
        action.performed.Add([this](auto&) { heard += "performed "; });
        action.cancelled.Add([this](auto&) { heard += "cancelled "; });
        return action;
    }

    std::string HeardOver(int frames) {
        RunFrames(frames);
        return std::exchange(heard, {});
    }

    std::string heard;
};

TEST_F(InputTest, ADoubleClickWithinOneFrameShowsEveryPhase) {
    for (int click = 0; click < 2; ++click) {
        SimulatedInput::Press({10, 20});
        SimulatedInput::Release();
    }
    EXPECT_THAT(PhasesOver(6), ElementsAre(Began, Ended, Began, Ended));
}

TEST_F(InputTest, ADragBeginsWhereItWasPressedWithYFromTheBottom) {
    SimulatedInput::Press({10, 20});
    SimulatedInput::Move({40, 30});
    RunFrames();
    EXPECT_EQ(Input::Touches()[0].position, Vec2(10, Screen::Height() - 20));
    EXPECT_THAT(PhasesOver(1), ElementsAre(Moved));
    // The move is held back to the second frame. Across it is 40 - 10 = 30; down the window from
    // 20 to 30 it is 20 - 30 = -10, as y counts from the bottom.
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(30, -10));
    EXPECT_THAT(PhasesOver(1), ElementsAre(Stationary));
}

TEST_F(InputTest, ASecondFingerCountsOnlyWithMultiTouch) {
    SimulatedInput::FingerDown(7, {10, 10});
    SimulatedInput::FingerDown(8, {90, 10});
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_NE(Input::Touches()[0].id, Input::Touches()[1].id);

    SimulatedInput::FingerUp(7, {10, 10});
    RunFrames(2);
    Input::SetMultiTouchEnabled(false);
    SimulatedInput::FingerDown(9, {50, 50});
    SimulatedInput::FingerUp(9, {50, 50});
    RunFrames();
    ASSERT_EQ(Input::Touches().size(), 1u);
    // Finger 8 is still down at x 90 while finger 9 came and went at x 50, so 90 shows that the
    // finger already there is the one that counts.
    EXPECT_NEAR(Input::Touches()[0].position.x, 90, 0.01);
}

TEST_F(InputTest, LosingFocusLetsGoOfEverythingAndAPauseSwallowsPresses) {
    Application::SendFocus(true);
    InputActions::SwitchMap("InGame");
    Watch("UseBoost");
    SimulatedInput::Press({1, 1});
    SimulatedInput::KeyDown("Space");
    Application::SendFocus(false);
    EXPECT_THAT(PhasesOver(4), ElementsAre(Began, Canceled));
    EXPECT_EQ(HeardOver(0), "started performed cancelled ");

    Application::SendPause(true);
    SimulatedInput::Press({1, 1});
    RunFrames();
    Application::SendPause(false);
    // Had the pause merely held the press back, a Began would show up in these frames.
    EXPECT_THAT(PhasesOver(3), ElementsAre());
}

TEST_F(InputTest, KeysSteerOnlyInTheirMapAndDiagonalsAreNoLonger) {
    const InputAction& move = Watch("MoveSnake");
    SimulatedInput::KeyDown("W");
    EXPECT_EQ(HeardOver(2), "");
    InputActions::SwitchMap("InGame");
    EXPECT_EQ(HeardOver(2), "started performed ");
    EXPECT_EQ(move.Value(), Vec2(0, 1));

    SimulatedInput::KeyDown("Left");
    EXPECT_EQ(HeardOver(2), "performed ");
    // Up and left together would be (-1, 1), of length 1.414; brought back to length 1, x becomes
    // -0.707.
    EXPECT_FLOAT_EQ(move.Value().x, -std::sqrt(0.5f));
    InputActions::SwitchMap("MainMenu");
    EXPECT_EQ(HeardOver(2), "cancelled ");
    EXPECT_FALSE(SimulatedInput::KeyDown("NoSuchKey"));
}

TEST_F(InputTest, AButtonHeldThroughASwitchOfMapDoesNotFireAgain) {
    Watch("Back");
    SimulatedInput::KeyDown("Escape");
    EXPECT_EQ(HeardOver(1), "started performed ");
    InputActions::SwitchMap("InGame");
    EXPECT_EQ(HeardOver(3), "cancelled ");
    // Unlike the steering key held through a switch in the test above, Escape starts nothing in
    // the new map until it is let go and pressed again.
    SimulatedInput::KeyUp("Escape");
    SimulatedInput::KeyDown("Escape");
    SimulatedInput::KeyUp("Escape");
    EXPECT_EQ(HeardOver(3), "started performed cancelled ");
}

TEST_F(InputTest, TypingArrivesWholeAndKeepsKeysFromTheActions) {
    Watch("Back");
    Input::StartTextInput({});
    // Twenty characters of three UTF-8 bytes each, 60 bytes in all. The strokes are joined again
    // below, so it does not matter how many carry the text, and Escape, the last of them, must add
    // none.
    const std::string text = "蛇が好きです、とても長い名前を付けました";
    SimulatedInput::Type(text);
    SimulatedInput::KeyDown("Escape");
    RunFrames();
    std::string typed;
    for (const Keystroke& stroke : Input::Keystrokes()) typed += stroke.text;
    EXPECT_EQ(typed, text);
    EXPECT_EQ(Input::Keystrokes().back().key, Key::Escape);
    Input::StopTextInput();
    EXPECT_EQ(HeardOver(2), "");
}

TEST_F(InputTest, APadSteersBeyondItsDeadZoneUntilItIsUnplugged) {
    Gamepads::Changed.Add(
        [&](GamepadId, DeviceChange change) { heard += change == DeviceChange::Added ? "+ " : "- "; });
    InputActions::SwitchMap("InGame");
    const InputAction& move = Watch("MoveSnake");
    const GamepadId pad = SimulatedInput::ConnectPad();
    SimulatedInput::SetPadAxis(pad, "lefty", -0.1f);
    EXPECT_EQ(HeardOver(1), "+ ");
    SimulatedInput::SetPadAxis(pad, "lefty", -0.5f);
    EXPECT_EQ(HeardOver(1), "started performed ");
    // The axis counts downwards, so -0.5 is up by 0.5. The value is the axis's own, not stretched
    // to make up for the dead zone.
    EXPECT_NEAR(move.Value().y, 0.5f, 0.001);
    SimulatedInput::DisconnectPad(pad);
    EXPECT_EQ(HeardOver(1), "- cancelled ");
    EXPECT_FALSE(Gamepads::IsAnyConnected());
}

TEST_F(InputTest, APadCanAnswerAnAlert) {
    Alert::Show({.buttons = {{"Yes", [&] { heard = "yes"; }}, {"No"}}});
    SimulatedInput::SetPadButton(SimulatedInput::ConnectPad(), "a", true);
    EXPECT_EQ(HeardOver(2), "yes");
}

TEST_F(InputTest, TheVirtualMouseIsAPointerButNoTouch) {
    VirtualMouse::SetEnabled(true);
    for (const bool pressed : {true, false, true}) VirtualMouse::SetPressed(pressed);
    EXPECT_THAT(PhasesOver(3), ElementsAre(Began, Ended, Began));
    EXPECT_TRUE(Input::Touches().empty());
    VirtualMouse::SetEnabled(false);
    // The third press is still held, so switching the mouse off cancels it in one frame and leaves
    // no pointer in the other two.
    EXPECT_THAT(PhasesOver(3), ElementsAre(Canceled));
}

}  // namespace
}  // namespace engine
