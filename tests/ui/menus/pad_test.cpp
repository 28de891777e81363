/*
 * Plays the game with a simulated pad: the stick steers a cursor over the menus and the snake in a
 * match, "a" clicks and "b" goes back. The small helpers set the raw pad input and let frames
 * pass; larger ones build on them to point at a named button, click it and wait for a state. The
 * pad has to be connected before any of them is used. Typing still goes through the script. The
 * steps of the long test depend on each other, since each one starts on the screen where the last
 * one ended.
 */
#include "engine/app/application.h"
#include "engine/input/simulated_input.h"
#include "engine/render/screen.h"
#include "engine/ui/alert/alert.h"
#include "menu_test.h"
#include "player/settings/global_game_settings.h"
#include "ui/settings/game_reset_confirmation_controller.h"

namespace ui {
namespace {

using engine::SimulatedInput;
using engine::VirtualMouse;
using testing::Contains;
using testing::Not;

/// A player who has nothing but a pad.
class PadTest : public test::MenuTest {
protected:
    // The pad is connected after the launch and before the menu is reached. The wait may take up
    // to 30 seconds, as loading is part of it.
    void LaunchWithPad() {
        Launch();
        pad = SimulatedInput::ConnectPad();
        Reach("onEndMenu", 30);
    }
    void Reach(const std::string& state, int seconds = 3) {
        Play(fmt::format("until state {} {}", state, seconds));
        RunSeconds(0.8f);
    }

    // The two frames let the game see each change. A press and release within one frame could go
    // unnoticed.
    void Hold(std::string_view button, bool isDown) {
        SimulatedInput::SetPadButton(pad, button, isDown);
        RunFrames(2);
    }
    void Press(std::string_view button) {
        Hold(button, true);
        Hold(button, false);
    }
    /// With y up.
    void Push(Vec2 stick) {
        SimulatedInput::SetPadAxis(pad, "leftx", stick.x);
        // The pad's vertical axis grows downwards, so the sign is turned here.
        SimulatedInput::SetPadAxis(pad, "lefty", -stick.y);
        RunFrames();
    }
    /// Steers the cursor there, easing off as it comes near.
    void PointAt(Vec2 point) {
        // Stops within 6 units of the point. The stick is tilted fully beyond 30 units and to 0.4
        // within them, so that the cursor does not overshoot and circle the target. The frame
        // limit turns a cursor that is stuck or disabled into an error instead of an endless loop.
        for (int frame = 0; glm::distance(VirtualMouse::Position(), point) > 6; ++frame) {
            if (frame == 300) throw std::runtime_error("the cursor does not get there");
            const Vec2 way = point - VirtualMouse::Position();
            Push(glm::normalize(way) * (glm::length(way) > 30 ? 1 : 0.4f));
        }
        // The stick keeps its last position until it is set again, so without this the cursor
        // would drift on.
        Push(Vec2(0));
    }
    void PointAt(const std::string& name) {
        // The position is looked up once, so the target must have come to rest; Reach waits for
        // this after a change of screen.
        const engine::TapTarget target = engine::FindTapTarget(name);
        if (!target.point) throw std::runtime_error(target.error);
        PointAt(*target.point);
    }
    void Click(const std::string& name) {
        PointAt(name);
        Press("a");
        RunSeconds(0.1f);
    }
    void ClickTo(const std::string& name, const std::string& state) {
        Click(name);
        Reach(state);
    }
    void BackTo(const std::string& state) {
        Press("b");
        Reach(state);
    }

    void TurnPages(const std::string& stateAfterwards) {
        // Each tutorial has three pages, and the click on the last one leaves it.
        for (int page = 0; page < 3; ++page) Click("Next");
        Reach(stateAfterwards);
    }
    void PlayFirstMatch() {
        ClickTo("Play", "onTutorial");
        Click("Next");
        // Back turns from the second page to the first, so all three pages are still to come.
        Press("b");
        TurnPages("onKillableReaperTutorial");
        TurnPages("inGame");

        // In a match the stick steers the snake, so the cursor has to be off.
        EXPECT_FALSE(VirtualMouse::IsEnabled());
        Match().player->SetLength(100);
        Push({-1, 0});
        Hold("a", true);
        RunSeconds(0.7f);
        EXPECT_LT(Match().player->Direction().x, -0.98f);
        EXPECT_TRUE(Match().player->IsSpeedBurstActive());
        // The stick is centred before the death, but "a" stays down on purpose until the cursor is
        // over the offer.
        Push(Vec2(0));

        // Letting go of the boost over the offer must not take it.
        DieWith(100, "onRescueMenu");
        PointAt("Revive");
        Hold("a", false);
        RunSeconds(1);
        Play("expect state onRescueMenu");
        ClickTo("Revive", "inGame");
        DieWith(100);
        ClickTo("Continue", "onUnlockedSkins");
    }
    void BrowseSkins() {
        const std::vector<std::string> before = Buttons();
        const Vec2 screen(engine::Screen::Size());
        // Pointing while "a" is held makes a drag. The list moves left, so other skins come into
        // view and the button names differ.
        PointAt(screen * Vec2(0.9f, 0.55f));
        Hold("a", true);
        PointAt(screen * Vec2(0.3f, 0.55f));
        Hold("a", false);
        RunSeconds(1);
        EXPECT_NE(Buttons(), before) << "dragging scrolls the list";
    }
    void ChangeSettings() {
        const player::GlobalGameSettings& settings = *player::GlobalGameSettings::Instance;
        ClickTo("Settings", "onSettingsMenu");
        Click("Music");
        EXPECT_FALSE(settings.IsMusicEnabled());
        ClickTo("HowToPlay", "onTutorialInSettings");
        BackTo("onSettingsMenu");

        ClickTo("Controls", "onControlModeMenu");
        Click("Arrow");
        ClickTo("OK", "onEndMenu");
        EXPECT_EQ(settings.MovementControlType(), player::MovementControlType::Arrow);

        ClickTo("Language", "onChangeLanguagePopup");
        Click("German");
        ClickTo("Okay", "onEndMenu");
        EXPECT_EQ(Probe("language"), "de");
    }
    void ResetProgress() {
        ClickTo("Settings", "onSettingsMenu");
        ClickTo("ResetProgress", "onGameResetConfirmationPopup");
        Click("ConfirmationWord");
        // The language was changed to German before this, so the word to type is asked of the
        // controller and not written out here.
        Play("type " + GameResetConfirmationController::GetLocalizedConfirmText());
        ClickTo("Reset", "onEndMenu");
        EXPECT_EQ(Probe("games"), "0");
    }

    // Set by LaunchWithPad or by the test itself, before any input is sent.
    engine::GamepadId pad{};
};

TEST_F(PadTest, TheWholeGameCanBePlayed) {
    LaunchWithPad();
    PlayFirstMatch();
    const std::string firstSkin = Probe("skin");
    ClickTo("Equip", "onSkinMenu");
    EXPECT_NE(Probe("skin"), firstSkin);
    // The running event is announced on the way to the menu, then its tutorial; the back button puts each away.
    BackTo("onEventStartPopup");
    BackTo("onEventTutorialPopup");
    BackTo("onEndMenu");
    ClickTo("Skins", "onSkinMenu");
    BrowseSkins();
    ClickTo("Back", "onEndMenu");
    ChangeSettings();
    ResetProgress();

    // In the first round "b" declines the question and the game goes on; in the second "a" accepts
    // it. The check at the top of the second round shows that declining did not quit.
    for (const char* answer : {"b", "a"}) {
        EXPECT_FALSE(engine::Application::IsQuitRequested());
        Press("b");
        EXPECT_TRUE(engine::Alert::IsShowing());
        Press(answer);
        EXPECT_FALSE(engine::Alert::IsShowing());
    }
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

TEST_F(PadTest, TheProfileOverlayCanBeLeftAndUsed) {
    LaunchWithPad();
    const std::string first = Probe("profile");
    Click("HalvaneButton");
    EXPECT_THAT(Buttons(), Contains("AddProfile"));
    // The overlay must keep this button to itself. If the game got it as well, its question about
    // quitting would open.
    Press("b");
    EXPECT_THAT(Buttons(), Not(Contains("AddProfile")));
    EXPECT_FALSE(engine::Alert::IsShowing()) << "the game saw the button too";

    Click("HalvaneButton");
    for (const char* button : {"dpright", "dpdown", "a"}) Press(button);
    Reach("onHalvaneProfileSignedOut");
    Press("a");
    Reach("onEndMenu");
    EXPECT_EQ(Probe("profile"), first);

    Click("HalvaneButton");
    // Holding the stick to the side moves the choice to another profile, which "a" then picks.
    Push({1, 0});
    RunSeconds(0.5f);
    Push(Vec2(0));
    Press("a");
    Reach("onHalvaneProfileSwitching");
    RunSeconds(1);
    EXPECT_NE(Probe("profile"), first);
    // Any other way on would leave the profile without its cloud save.
    EXPECT_THAT(Buttons(), testing::ElementsAre("Sync"));
    ClickTo("Sync", "onTutorial");
}

TEST_F(PadTest, TheNameCanBeChangedAndTheChangeDropped) {
    LaunchToMainMenu();
    // The pad comes late here because the launch still goes by scripted taps.
    pad = SimulatedInput::ConnectPad();
    const std::string before = player::LocalUser::PlayerName();
    Click("NamePlace/Name");
    Play("type Noodle");
    Press("b");
    EXPECT_EQ(player::LocalUser::PlayerName(), before);
    EXPECT_EQ(Probe("state"), "onEndMenu") << "the back button only left the field";

    Click("NamePlace/Name");
    Play("type Noodle");
    // A click on an empty place near the edge ends the editing and keeps the name, whereas "b" has
    // dropped it.
    PointAt(Vec2(engine::Screen::Size()) * Vec2(0.5f, 0.97f));
    Press("a");
    EXPECT_EQ(player::LocalUser::PlayerName(), "Noodle");
}

}  // namespace
}  // namespace ui
