/*
 * Drives the snake through simulated fingers, keys, mouse and pads and reads back its heading and
 * its speed burst. Most tests choose a scheme with `StartWith`, which starts a game and feeds the
 * snake, then press at places taken from the scene objects, so what is touched is what is drawn.
 * The helpers run frames themselves, because input takes effect only as the game advances. The
 * menu tests go the other way and check which choices reach the stored settings.
 */
#include "core/device/device_spy.h"
#include "engine/input/simulated_input.h"
#include "engine/render/screen.h"
#include "engine/storage/preferences.h"
#include "engine/ui/canvas/canvas.h"
#include "game/controls/gamepad.h"
#include "game/controls/touch_follow_control.h"
#include "game/hud/in_game_ui.h"
#include "game/match/match_test.h"
#include "player/settings/global_game_settings.h"

namespace game {
namespace {

using engine::SceneObject;
using engine::SimulatedInput;
using player::ControlsPosition;
using Scheme = player::MovementControlType;

constexpr Vec2 Up{0, 1}, Down{0, -1}, Left{-1, 0}, Right{1, 0};

/// Points are screen pixels from the lower left.
class ControlsTest : public test::MatchTest {
protected:
    static player::GlobalGameSettings& Settings() { return *player::GlobalGameSettings::Instance; }
    static Vec2 PlaceOf(std::string_view name) { return SceneObject::Find(name)->Position(); }
    static Vec2 Middle() { return Vec2(engine::Screen::Size()) / 2.f; }
    static bool IsBoosting() { return Player().IsSpeedBurstActive(); }

    void StartWith(Scheme scheme, int length = 200) {
        Settings().SetMovementControlType(scheme);
        StartGame();
        Feed(length);
        RunSeconds(0.5f);
    }
    void Press(Vec2 point, int finger = 1) {
        SimulatedInput::FingerDown(finger, engine::Screen::ToWindow(point));
        RunFrames(2);
    }
    void Move(Vec2 point, int finger = 1) {
        SimulatedInput::FingerMove(finger, engine::Screen::ToWindow(point));
        RunFrames(2);
    }
    void Lift(int finger = 1) {
        // The lift is reported at the window's corner, so a scheme that steered by it would turn
        // the snake and fail the checks that follow a lift.
        SimulatedInput::FingerUp(finger, Vec2(0));
        RunFrames(2);
    }
    testing::AssertionResult TurnsTo(Vec2 heading) {
        // Takes 0.7 seconds of game time. The limit of 0.98 lets the heading be about 11 degrees
        // off. Asked for the heading that the snake already has, it proves that an input was
        // ignored.
        RunSeconds(0.7f);
        const Vec2 actual = Player().Direction();
        return testing::AssertionResult(glm::dot(actual, heading) > 0.98f) << actual.x << ", " << actual.y;
    }
};

TEST_F(ControlsTest, KeysSteerAndBoostWithEverySchemeAndLeaveTheMouseAloneAtRest) {
    StartWith(Scheme::FixedJoystick);
    // The fixed joystick comes last, because the mouse is tried on it after the loop.
    for (const Scheme scheme : {Scheme::FloatingJoystick, Scheme::TouchFollow, Scheme::Arrow, Scheme::FixedJoystick}) {
        Settings().SetMovementControlType(scheme);
        // The game is already running, so the new scheme needs the controls to be built again.
        InGameUi::current->SetupControls();
        Play("keydown W\n keydown Space");
        EXPECT_TRUE(TurnsTo(Up));
        EXPECT_TRUE(IsBoosting());
        Play("keyup W\n keyup Space\n keydown Right");
        EXPECT_TRUE(TurnsTo(Right));
        EXPECT_FALSE(IsBoosting());
        Play("keyup Right");
    }

    // All keys are up again. Were they still steering at rest, the mouse could not turn the snake
    // down or boost with its other button.
    const Vec2 below = engine::Screen::ToWindow(PlaceOf("LeftJoystick") + Down * 60.f);
    SimulatedInput::Press(below);
    SimulatedInput::Press(below, engine::MouseButton::Right);
    EXPECT_TRUE(TurnsTo(Down));
    EXPECT_TRUE(IsBoosting());
}

TEST_F(ControlsTest, TheOnScreenControlsGiveWayToKeysAndComeBackForAFinger) {
    const auto alphaOf = [](std::string_view name) {
        return SceneObject::Find("InGame")->FindChild(name)->GetComponent<engine::CanvasGroup>()->alpha;
    };
    StartWith(Scheme::FixedJoystick);
    EXPECT_EQ(alphaOf("Controls"), 1);

    Play("keydown W");
    // Gives the fade time to finish, as the checks expect exactly 0 and later exactly 1.
    RunSeconds(0.5f);
    Play("keyup W");
    EXPECT_EQ(alphaOf("Controls"), 0);
    EXPECT_EQ(alphaOf("SwapHands"), 0);

    Press(Middle());
    RunSeconds(0.5f);
    Lift();
    EXPECT_EQ(alphaOf("Controls"), 1);
    EXPECT_EQ(alphaOf("SwapHands"), 1);
}

TEST_F(ControlsTest, TheFixedJoystickSteersFromItsCentreWithOneFingerOnItsOwnHalf) {
    StartWith(Scheme::FixedJoystick);
    const Vec2 centre = PlaceOf("LeftJoystick");
    // The finger is 200 above the centre, but the knob follows only as far as 40. The direction
    // counts, not the distance.
    Press(centre + Up * 200.f);
    EXPECT_TRUE(TurnsTo(Up));
    EXPECT_NEAR(glm::distance(PlaceOf("Knob"), centre + Up * 40.f), 0, 0.1);

    // The first finger is still down and owns the joystick, so the second one changes nothing.
    Press(centre + Left * 60.f, 2);
    EXPECT_TRUE(TurnsTo(Up));
    Lift(2);
    Lift();
    EXPECT_NEAR(glm::distance(PlaceOf("Knob"), centre), 0, 0.1);

    // Just right of the middle, on the half that is not the joystick's: the heading stays as it
    // was.
    Press({Middle().x + 50, centre.y});
    EXPECT_TRUE(TurnsTo(Up));
    Lift();

    Play("tap SwapHands");
    EXPECT_EQ(Settings().ControlsPosition(), ControlsPosition::RightHanded);
    // Swapping hands trades the places of the two controls, so the joystick is now looked for on
    // the right.
    EXPECT_LT(PlaceOf("BoostButton").x, Middle().x);
    Press(PlaceOf("RightJoystick") + Left * 60.f);
    EXPECT_TRUE(TurnsTo(Left));
}

TEST_F(ControlsTest, TheFloatingJoystickAndTheArrowSteerFromWhereTheFingerLanded) {
    StartWith(Scheme::FixedJoystick);
    for (const auto& [scheme, picture] : {std::pair(Scheme::FloatingJoystick, "Pad"), {Scheme::Arrow, "Pointer"}}) {
        Settings().SetMovementControlType(scheme);
        InGameUi::current->SetupControls();
        const Vec2 landing(400, 500);
        Press(landing);
        Move(landing + Left * 30.f);
        EXPECT_TRUE(TurnsTo(Left));
        // The arrow is drawn 100 from the middle of the screen on the side the snake is sent to,
        // wherever the finger is. The floating pad stays where the finger landed.
        const Vec2 expected = scheme == Scheme::Arrow ? Middle() + Left * 100.f : landing;
        EXPECT_NEAR(glm::distance(PlaceOf(picture), expected), 0, 0.1);
        Move(landing + Up * 30.f);
        EXPECT_TRUE(TurnsTo(Up));
        Lift();
        // Lifting removes the picture but keeps the last heading.
        EXPECT_TRUE(TurnsTo(Up));
        EXPECT_EQ(SceneObject::Find(picture), nullptr);
    }
}

TEST_F(ControlsTest, ClassicHeadsForTheFingerAndALongDoubleTapEndsTheHint) {
    StartWith(Scheme::TouchFollow);
    EXPECT_EQ(SceneObject::Find("BoostButton"), nullptr);
    EXPECT_NE(SceneObject::Find("DoubleTapHint"), nullptr);

    const Vec2 goal = Middle() + Right * 600.f + Down * 10.f;
    Press(goal);
    Lift();
    // The second touch follows at once on the same spot and makes a double tap; the burst lasts as
    // long as this finger stays down.
    Press(goal);
    EXPECT_TRUE(TurnsTo(Right));
    // Together with the turn above, the finger is held for about 3.2 seconds, long enough for the
    // hint to be considered learned.
    RunSeconds(2.5f);
    EXPECT_TRUE(IsBoosting());
    Lift();
    EXPECT_FALSE(IsBoosting());
    RunSeconds(1.5f);
    EXPECT_EQ(SceneObject::Find("DoubleTapHint"), nullptr);
}

TEST_F(ControlsTest, ADoubleTapIsQuickAndCloseAndStillWorksAfterASwapOfHands) {
    StartWith(Scheme::Arrow);
    Play("tap SwapHands");
    struct Case {
        float pause;
        float distance;
        bool boosts;
    };
    // A pause of 0.2 seconds and 100 pixels still make a double tap; 0.4 seconds are too slow and
    // 500 pixels too far apart.
    for (const Case& c : {Case{0.2f, 100, true}, Case{0.4f, 100, false}, Case{0.2f, 500, false}}) {
        // Longer than the pause that is already too slow, so the last tap of one case cannot pair
        // up with the first of the next.
        RunSeconds(0.5f);
        Press({300, 400});
        Lift();
        RunSeconds(c.pause);
        Press({300 + c.distance, 400});
        EXPECT_EQ(IsBoosting(), c.boosts) << c.pause << " s, " << c.distance << " px";
        Lift();
    }
}

TEST_F(ControlsTest, RaisedControlsMoveOnceAndAreTouchedWhereTheyAreDrawn) {
    core::DeviceSpy::LittleBirdie::SetIsTablet(true);
    StartWith(Scheme::FixedJoystick);
    const Vec2 low = PlaceOf("BoostButton");
    const auto showAgainAtHeight = [](int height) {
        // The stored height is taken up when the in-game screen is shown, hence the switch off and
        // on.
        engine::Preferences::SetInt("ControlPositionType", height);
        InGameUi::current->Owner().SetActive(false);
        InGameUi::current->Owner().SetActive(true);
    };
    showAgainAtHeight(1);
    // Shown twice at the same height: the offset must be 160 from the original place and not add
    // up to 320.
    showAgainAtHeight(1);
    EXPECT_NEAR(PlaceOf("BoostButton").y, low.y + 160, 0.1);
    Press(PlaceOf("BoostButton"));
    EXPECT_TRUE(IsBoosting());
    showAgainAtHeight(0);
    EXPECT_NEAR(PlaceOf("BoostButton").y, low.y, 0.1);
    // The flag is static and would otherwise carry over into later tests.
    core::DeviceSpy::LittleBirdie::SetIsTablet(false);
}

TEST_F(ControlsTest, APadWorksTheMenusAndThenTheSnake) {
    const engine::GamepadId pad = SimulatedInput::ConnectPad();
    const engine::GamepadId spare = SimulatedInput::ConnectPad();
    RunFrames(2);
    // Losing one of two pads must not count as having none.
    SimulatedInput::DisconnectPad(spare);
    RunFrames(2);
    EXPECT_TRUE(ControllerHelper::IsControllerConnected());

    Match().SetState(gameState::onControlModeMenu);
    RunSeconds(1);
    SimulatedInput::SetPadAxis(pad, "leftx", 1);
    // The cursor is stopped as soon as it has passed the centre of the button, while it is still
    // over it.
    ASSERT_TRUE(RunUntil([] { return PlaceOf("Cursor").x > PlaceOf("Classic").x; }, 2));
    SimulatedInput::SetPadAxis(pad, "leftx", 0);
    // A click needs both halves, with frames in between for the menu to see each of them.
    for (const bool isDown : {true, false}) {
        SimulatedInput::SetPadButton(pad, "a", isDown);
        RunFrames(3);
    }
    Play("tap OK\n until state onEndMenu");
    EXPECT_EQ(Settings().MovementControlType(), Scheme::TouchFollow);

    StartWith(Scheme::FixedJoystick);
    EXPECT_EQ(SceneObject::Find("Cursor"), nullptr);
    // The stick's vertical axis is positive downwards.
    SimulatedInput::SetPadAxis(pad, "lefty", 1);
    SimulatedInput::SetPadButton(pad, "a", true);
    EXPECT_TRUE(TurnsTo(Down));
    EXPECT_TRUE(IsBoosting());

    // The button is still held when the pad goes away, so no release arrives; the burst has to end
    // all the same.
    SimulatedInput::DisconnectPad(pad);
    RunFrames(3);
    EXPECT_FALSE(ControllerHelper::IsControllerConnected());
    EXPECT_FALSE(IsBoosting());
}

TEST_F(ControlsTest, TheChooserStoresSchemeAndHandOnlyOnOk) {
    // The abandoned visit comes first, because the confirmed one changes the very settings that it
    // has to find untouched.
    for (const bool isConfirmed : {false, true}) {
        Match().SetState(gameState::onControlModeMenu);
        Play("frames 60\n tap Classic\n tap Arrow\n tap RightHand");
        Play(isConfirmed ? "tap OK\n tap OK" : "key Escape");
        Play("until state onEndMenu 1");
        EXPECT_EQ(Settings().MovementControlType() == Scheme::Arrow, isConfirmed);
        EXPECT_EQ(Settings().ControlsPosition() == ControlsPosition::RightHanded, isConfirmed);
    }
}

class BoostButtonTest : public ControlsTest, public testing::WithParamInterface<int> {
    void SetUp() override {
        // The window size has to be set before the base class launches the game with it.
        options.engine.windowSize = {GetParam(), 720};
        ControlsTest::SetUp();
    }
};

TEST_P(BoostButtonTest, IsTouchedWhereItIsDrawnAndHoldsUntilThatFingerLifts) {
    StartWith(Scheme::FixedJoystick);
    for (int hand = 0; hand < 2; ++hand) {
        // Screens at least twice as wide as high use another button. Of the widths below this is
        // 1560, with 1560 / 720 = 2.17.
        const Vec2 centre = PlaceOf(engine::Screen::Aspect() >= 2 ? "BoostButtonWide" : "BoostButton");
        // Distances are scaled with the drawn face, so 55 hits and 70 misses at every window size.
        const float unit = SceneObject::Find("Face")->WorldScale().x;
        for (const Vec2& side : {Up, Down, Left, Right}) {
            for (const float distance : {55.f, 70.f}) {
                Press(centre + side * distance * unit);
                // The finger slides off the button without lifting. A burst that it began must go
                // on, and one that it missed must not start.
                Move(Middle());
                EXPECT_EQ(IsBoosting(), distance < 60) << hand << ": " << side.x << ", " << side.y;
                Lift();
                EXPECT_FALSE(IsBoosting());
            }
        }
        Play("tap SwapHands");
    }
}

INSTANTIATE_TEST_SUITE_P(Widths, BoostButtonTest, testing::Values(960, 1280, 1560));

}  // namespace
}  // namespace game
