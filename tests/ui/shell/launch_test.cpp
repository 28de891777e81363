/*
 * Follows the game from launch to menu: logos, refused requests, long waits and changes of player.
 * Progress is judged by the name of the state and by which objects can be found in the scene. The
 * sign-in tests run twice, with the back end and with it off, and launching again within a test
 * goes on from what the earlier launch stored.
 */
#include "app/config/shared_app_config.h"
#include "engine/scene/scene.h"
#include "game/match/core_game_controller.h"
#include "player/profile/local_user.h"
#include "support/game_test.h"
#include "ui/menus/main_menu/classic_end_menu_ui.h"
#include "ui/shell/launch/loading_spinner_with_text_ui_controller.h"
#include "ui/shell/ui_manager.h"

namespace ui {
namespace {

using player::LocalUser;
using testing::Contains;
using testing::ElementsAre;

// Takes an object that can be found as one that is showing, so false does not tell a hidden object
// from one that is not there.
bool IsActive(std::string_view name) {
    return engine::SceneObject::Find(name) != nullptr;
}

using LaunchTest = test::GameTest;

TEST_F(LaunchTest, OnlyTheMakersLogoCanBeSkippedAndNotTheFirstTime) {
    for (const bool isFirstLaunch : {true, false}) {
        Launch();
        Play("frames 30\n tap Skip");
        EXPECT_FALSE(IsActive("Waiting"));
        ASSERT_TRUE(RunUntil([] { return IsActive("Orvane"); }));
        Play("tap Skip");
        EXPECT_EQ(IsActive("Orvane"), isFirstLaunch);
        // Finishing this launch is what makes the next round no longer the first.
        Play("until state onEndMenu");
    }
}

TEST_F(LaunchTest, ARefusalIsRetriedAndTheMainSceneLoadsOnce) {
    errorsAreExpected = true;
    Launch();
    std::vector<std::string> scenes;
    // Added after Launch and still told of "loading", since that scene loads only as the frames
    // run. The list at the end would show a second "main" if a retry loaded it again.
    engine::Scenes::SceneLoaded.Add([&](engine::Scene& scene, auto) { scenes.push_back(scene.Name()); });
    Access().faults.deny = true;
    RunSeconds(8);
    EXPECT_TRUE(IsActive("Waiting"));

    Access().faults.deny = false;
    Play("until state onEndMenu\n frames 30");
    EXPECT_THAT(scenes, ElementsAre("loading", "main"));
    EXPECT_FALSE(IsActive("Loading"));
}

TEST_F(LaunchTest, ALongWaitGetsAnApologyAndShowingAgainDoesNotPutItOff) {
    LaunchToMenu();
    UImanager::current->EnableDownloadingDataOverlay();
    RunSeconds(9);
    UImanager::current->EnableProfileSwitchingOverlay();
    EXPECT_TRUE(IsActive("WaitingFor"));
    // 9 + 2 makes 11 seconds since the first overlay but just 2 since the second. The apology is
    // there, so its wait runs from the first.
    RunSeconds(2);
    EXPECT_TRUE(IsActive("TakingLong"));
    EXPECT_FALSE(IsActive("WaitingFor"));
}

/// With the back end and without.
class SignInTest : public test::GameTest, public testing::WithParamInterface<bool> {
protected:
    SignInTest() {
        // Chosen in the constructor, ahead of any launch that reads the options.
        if (!GetParam()) options.backend = "off";
    }

    /// A veteran finds the running event's popups over the menu and closes them.
    void LaunchToMenu() {
        GameTest::LaunchToMenu();
        TapThrough("onEndMenu", {"Close"});
    }
    static void BecomeVeteran() {
        // Sets both flags for the current player only; the tests see the full menu once the game
        // launches or the profile loads again.
        LocalUser::Update([] {
            LocalUser::SetHasCompletedTutorial(true);
            LocalUser::SetHasPlayedFirstGame(true);
        });
    }

    /// Online, a switch stops at the title screen until the player asks for the cloud save.
    void GoOnAs(const std::string& profile) {
        RunSeconds(2);
        // Asks the state and not the parameter, so one helper serves both runs: offline there is
        // no stop and the tap is skipped.
        if (Probe("state") == "onHalvaneProfileSwitching") Play("tap Sync\n frames 120");
        EXPECT_EQ(Probe("profile"), profile);
        EXPECT_FALSE(IsActive("TransitionOverlay"));
    }
};
INSTANTIATE_TEST_SUITE_P(, SignInTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Online" : "Offline"; });

TEST_P(SignInTest, ANewPlayerGetsTheTitleAndAVeteranTheFullMenu) {
    LaunchToMenu();
    EXPECT_TRUE(IsActive("ClassicMenu"));
    EXPECT_THAT(Buttons(), Contains("HalvaneButton"));
    BecomeVeteran();
    RunFrames();

    LaunchToMenu();
    EXPECT_TRUE(IsActive("MainMenu"));
    EXPECT_FALSE(IsActive("ClassicMenu"));
}

TEST_P(SignInTest, SwitchingProfilesShowsEachPlayersOwnMenu) {
    LaunchToMenu();
    BecomeVeteran();
    Play("tap HalvaneButton\n frames 30\n tap AddProfile");
    GoOnAs("player-2");
    // Progress belongs to the profile: player-1 was just made a veteran, yet player-2 starts with
    // nothing played.
    EXPECT_FALSE(LocalUser::HasPlayedFirstGame());
    EXPECT_EQ(Probe("state"), GetParam() ? "onTutorial" : "onEndMenu");
    // Online the new player is in the tutorial, offline at the menu; this brings both runs to the
    // same place before switching back.
    game::CoreGameController::current->SetState(game::gameState::onEndMenu);
    RunSeconds(1);

    Play("tap HalvaneButton\n frames 30\n tap Profile1");
    GoOnAs("player-1");
    TapThrough("onEndMenu", {"Close"});
    EXPECT_TRUE(IsActive("MainMenu"));
}

TEST_P(SignInTest, SigningOutWaitsForTheNextPlayer) {
    LaunchToMenu();
    BecomeVeteran();
    Play("tap HalvaneButton\n frames 30\n tap SignOut\n until state onHalvaneProfileSignedOut\n frames 60");
    // The overlay stays up after the sign-out until a profile is tapped; GoOnAs then checks that
    // it is gone.
    EXPECT_TRUE(IsActive("TransitionOverlay"));
    Play("tap Profile1");
    GoOnAs("player-1");
    TapThrough("onEndMenu", {"Close"});
    EXPECT_TRUE(IsActive("MainMenu"));
}

TEST_P(SignInTest, ALaunchWhileSignedOutAsksWhoIsPlaying) {
    LaunchToMenu();
    Access().SignOut();
    RunFrames(10);

    // Launch and not LaunchToMenu, because no menu comes until someone signs in: six seconds on,
    // the state is still unset.
    Launch();
    RunSeconds(6);
    EXPECT_EQ(Probe("state"), "unset");
    Play("tap Profile1\n until state onEndMenu");
}

TEST_P(SignInTest, ASyncFromTheMenuComesBackToTheMenu) {
    LaunchToMenu();
    BecomeVeteran();
    UImanager::current->classicEndMenu->StartSync();
    // The overlay has to be seen coming before its going is awaited, or the second wait would be
    // met at once, before the sync had begun.
    ASSERT_TRUE(RunUntil([] { return IsActive("TransitionOverlay"); }));
    ASSERT_TRUE(RunUntil([] { return !IsActive("TransitionOverlay"); }));
    // Back as a veteran, the running event is announced over the menu.
    TapThrough("onEndMenu", {"Close"});
}

}  // namespace
}  // namespace ui
