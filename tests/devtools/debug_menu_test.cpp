/*
 * Plays the whole game with the developer menu switched on through its settings file and checks
 * that the menu's controls reach the match, the player's record and the clipboard. A test writes
 * the settings, launches, and then drives the interface with short scripts of taps, keys and
 * waits. Results are read from the visible texts and buttons, from named probes and from the live
 * scene objects. One test launches nothing and checks only which menu levels the current build
 * allows.
 */
#include <gtest/gtest.h>

#include "devtools/cheats/new_cheat_manager.h"
#include "devtools/menu/debug_ui.h"
#include "devtools/menu/ui_constructor.h"
#include "engine/base/files.h"
#include "engine/input/input.h"
#include "engine/ui/controls/dropdown_list.h"
#include "engine/ui/controls/text_field.h"
#include "game/ai/snake_ai_controller.h"
#include "game/boosts/snake_boost_controller.h"
#include "game/match/core_game_controller.h"
#include "game/names/player_name_text_controller.h"
#include "game/snake/player_snake_controller.h"
#include "player/profile/local_user.h"
#include "support/game_test.h"

namespace {

using devtools::DebugUI;
using devtools::EnableLevel;
using devtools::NewCheatManager;
using devtools::UIConstructor;
using game::CoreGameController;
using testing::Contains;
using testing::Not;

class DebugMenuTest : public test::GameTest {
protected:
    // The file has to be there before the launch that is to read it. WriteFile returns something
    // that is true on failure, hence ASSERT_FALSE. A failed ASSERT leaves this helper only; the
    // calling test goes on.
    void LaunchWith(std::string_view settings) {
        ASSERT_FALSE(engine::WriteFile(dataFolder / "settings.json", settings));
        LaunchToMenu();
    }
    /// A new player's first match begins with the tutorial.
    void StartFirstMatch() {
        Play("tap Play\nuntil state onTutorial");
        // Each of the two tutorials takes three taps on Next. The first round ends at the second
        // tutorial, the next one in the running match.
        for (const char* page : {"onKillableReaperTutorial", "inGame"}) {
            for (int i = 0; i < 3; ++i) Play("frames 40\ntap Next");
            Play(fmt::format("until state {}", page));
        }
    }
    void OpenMenuAt(std::string_view node) {
        Play(fmt::format("tap MenuButton\nframes 20\ntap Nav{}\nframes 10", node));
    }
};

// A player's release build makes nothing of the developer tools unless the setting asks; a developer build always
// has them. The second launch shows that the same probes do find the tools where they exist.
TEST_F(DebugMenuTest, OnlyADeveloperBuildOrTheSettingMakesTheTools) {
    const auto tools = [] {
        return std::vector<bool>{UIConstructor::Current != nullptr, NewCheatManager::Current != nullptr,
                                 engine::SceneObject::Find("DebugMenu") != nullptr,
                                 testing::Value(Buttons(), Contains("MenuButton"))};
    };
    LaunchWith(R"({"device.locale": "en_US"})");
    // The expected value follows the build, so the test holds in both kinds: the four probes must
    // be all true in a developer build and all false in a release build.
    EXPECT_EQ(tools(), std::vector<bool>(4, DebugUI::IsDebug()));
    LaunchWith(R"({"device.locale": "en_US", "developerMenuLevel": "ReleaseBuild"})");
    EXPECT_EQ(tools(), std::vector<bool>(4, true));
}

// What the scan of marked methods would refuse: each item of the shipped list reaches a method of the kind that its
// control calls, and a getter that answers the method's argument type.
TEST_F(DebugMenuTest, EveryShippedItemNamesAMethodThatItsControlCanCall) {
    LaunchWith(R"({"device.locale": "en_US", "developerMenuLevel": "ReleaseBuild"})");
    std::map<std::string, devtools::ArgType> arguments;
    for (const devtools::FunctionInfo& record : DebugUI::Items()) {
        SCOPED_TRACE(record.path);
        const devtools::FunctionInfo item = record;
        // Items name their methods as text, so a renamed or unregistered method shows up only in
        // this lookup. The trace above adds the item's path to a failure.
        ASSERT_TRUE(item.Method());
        const devtools::ArgType type = item.MethodArgType();
        arguments[item.path] = type;
        // Only these two controls fix the argument type. For other kinds of item the type is
        // recorded but not checked against the control.
        const std::map<devtools::ItemType, devtools::ArgType> takes = {
            {devtools::ItemType::Toggle, devtools::ArgType::Bool},
            {devtools::ItemType::Dropdown, devtools::ArgType::Enum}};
        if (const auto wanted = takes.find(item.GetItemType()); wanted != takes.end()) {
            EXPECT_EQ(type, wanted->second);
        }
        if (item.getterMethodName.empty()) continue;
        ASSERT_TRUE(item.GetterMethod());
        EXPECT_TRUE(item.GetterMethod()->get);
        // A getter for an enum argument answers with an int; for the other types the two must
        // match exactly.
        EXPECT_EQ(item.GetterMethod()->returnType, type == devtools::ArgType::Enum ? devtools::ArgType::Int : type);
    }
    EXPECT_EQ(arguments["Skins/RandomSkin/Set SkinID"], devtools::ArgType::Int);
    // Looked up before the next line, because operator[] adds a missing entry with a zero value,
    // which could pass for None.
    EXPECT_EQ(arguments.count("Skins/RandomSkin/Force Randomize"), 1);
    EXPECT_EQ(arguments["Skins/RandomSkin/Force Randomize"], devtools::ArgType::None);
}

TEST(DebugMenuLevels, TheBuildDecidesWhatALevelAllows) {
    const bool debug = DebugUI::IsDebug();
    EXPECT_TRUE(DebugUI::ShouldSkip(EnableLevel::Disabled));
    EXPECT_TRUE(DebugUI::ShouldSkip(EnableLevel::Editor));
    // The one level whose answer depends on the build: skipped in a release build, kept in a
    // developer build.
    EXPECT_EQ(DebugUI::ShouldSkip(EnableLevel::DebugBuild), !debug);
    EXPECT_FALSE(DebugUI::ShouldSkip(EnableLevel::ReleaseBuild));
}

TEST_F(DebugMenuTest, TheSettingOpensTheMenuAndItsSwitchesReachTheMatch) {
    LaunchWith(R"({"device.locale": "en_US", "developerMenuLevel": "ReleaseBuild"})");
    ASSERT_TRUE(UIConstructor::Current);
    std::vector<bool> openings;
    // Declared after the vector it writes to, so it is destroyed first and cannot be called with
    // the vector already gone.
    const test::ScopedListener listener(UIConstructor::OnMenuOpen, [&](bool open) { openings.push_back(open); });

    OpenMenuAt("Cheats");
    EXPECT_THAT(Texts(), Contains("Hide UI: Off"));
    Play("tap HideUI\nframes 5\ntap Spectator\nframes 5\ntap MenuButton\nframes 10");
    EXPECT_TRUE(NewCheatManager::HiddenUI());
    EXPECT_TRUE(NewCheatManager::SpectatorMode());
    EXPECT_FALSE(NewCheatManager::Invincible());
    EXPECT_EQ(openings, (std::vector<bool>{true, false}));

    StartFirstMatch();
    Play("frames 30");
    EXPECT_EQ(engine::SceneObject::Find("TopList"), nullptr);
    // A spectator's snake dies without ending the match.
    Play("keydown Left\nframes 900\nkeyup Left");
    // The probe still reads 1 and the state is still inGame, so the match was neither ended nor
    // replaced by a new one.
    EXPECT_EQ(Probe("games"), "1");
    EXPECT_TRUE(CoreGameController::IsInState(game::gameState::inGame));

    // Reopening keeps the controls and their states.
    OpenMenuAt("Cheats");
    EXPECT_THAT(Texts(), Contains("Hide UI: On"));
    Play("tap Spectator\nframes 5");
    EXPECT_FALSE(NewCheatManager::SpectatorMode());
}

// The names came back as the camera took the new state, and the event's task line showed regardless.
TEST_F(DebugMenuTest, AHiddenInterfaceLeavesAnEventMatchWithoutNamesListOrTaskLine) {
    LaunchWith(R"({"device.locale": "en_US", "developerMenuLevel": "ReleaseBuild"})");
    // With both tutorials marked as done, the match goes straight to inGame instead of waiting for
    // taps on Next.
    player::LocalUser::SetHasCompletedTutorial(true);
    player::LocalUser::SetHasShownKillableReaperTutorial(true);
    ASSERT_TRUE(RunUntil([] { return Probe("eventphase") == "Active"; }, 20));
    OpenMenuAt("Cheats");
    Play("tap HideUI\nframes 5\ntap MenuButton\nframes 10");

    CoreGameController::current->StartGame(game::GameType::Event);
    Play("until state inGame 5\nframes 120");
    // Without this check a match of another type would pass the test for the wrong reason, since
    // it would have no event line to hide.
    ASSERT_EQ(Probe("gametype"), "Event");
    EXPECT_EQ(engine::SceneObject::Find("TopList"), nullptr);
    // The name's object still exists and is merely inactive, while the list above was not found in
    // the scene at all.
    EXPECT_FALSE(CoreGameController::current->player->PlayerNameText->Owner().ActiveSelf());
    EXPECT_THAT(Texts(), Not(Contains(testing::HasSubstr("Event score"))));
}

TEST_F(DebugMenuTest, TheAutopilotDrivesThePlayerOnlyInAMatch) {
    LaunchWith(R"({"device.locale": "en_US", "developerMenuLevel": "3"})");
    OpenMenuAt("Cheats");
    // The reference is used long after the menu has closed, which relies on the menu keeping its
    // controls when it is shut.
    auto& choice = *engine::SceneObject::Find("Autopilot")->FindChild("Choice")->GetComponent<engine::DropdownList>();
    EXPECT_EQ(choice.Options().front(), "None");
    choice.SetValue(1);  // Default, in the main menu: nothing to drive

    Play("tap MenuButton\nframes 5");
    StartFirstMatch();
    game::PlayerSnakeController* player = CoreGameController::current->player;
    ASSERT_TRUE(player);
    // The choice made in the main menu is not carried into the match; the autopilot starts only
    // when a value is chosen while a player exists.
    EXPECT_FALSE(player->IsAIEnabled());
    Play("tap MenuButton\nframes 5");
    choice.SetValue(2);
    EXPECT_TRUE(player->IsAIEnabled());
    // Honestly it hunts only while an invincibility boost lasts; the invincible switch lets it hunt at once.
    const auto huntsWithTheBoost = [player] {
        // Looks for the exact pair of object and method among the boost's listeners, so it shows
        // whether the autopilot is subscribed without having to pick up a boost.
        return player->Boost->OnInvincibilityStartHandler.Contains(
            player->Owner().GetComponent<game::snakeAiController>(), &game::snakeAiController::StartAggression);
    };
    EXPECT_TRUE(huntsWithTheBoost());
    choice.SetValue(0);
    EXPECT_FALSE(player->IsAIEnabled());
    EXPECT_FALSE(huntsWithTheBoost());

    // The switch is set before the autopilot is chosen again. The AI is enabled as before, but
    // this time it does not subscribe to the boost.
    Play("tap Invincible\nframes 5");
    choice.SetValue(2);
    EXPECT_TRUE(player->IsAIEnabled());
    EXPECT_FALSE(huntsWithTheBoost());
}

TEST_F(DebugMenuTest, ACreditGrantedFromTheMenuReachesThePlayerAtTheNextCheck) {
    LaunchWith(R"({"device.locale": "en_US", "developerMenuLevel": "ReleaseBuild"})");
    OpenMenuAt("Credits");
    Play("tap GrantACredit\nframes 10");
    engine::SceneObject::Find("Kind")->GetComponent<engine::DropdownList>()->SetValue(2);
    // An empty amount asks for 0, which the back end refuses for a score, in its plain error text.
    Play("tap Grant");
    // The answer arrives some time after the tap, so the test waits for the text up to a limit
    // instead of reading it at once.
    EXPECT_TRUE(RunUntil([] { return testing::Value(Texts(), Contains("Bad amount")); }, 5));
    Play("tap Amount\ntype 4321\nframes 2\ntap Grant");
    EXPECT_TRUE(RunUntil([] { return testing::Value(Texts(), Contains("Request sent")); }, 5));

    // The grant is only a request so far. It takes a new launch to bring up the alert, and
    // accepting that raises the best score to 4321.
    LaunchToMenu();
    ASSERT_TRUE(RunUntil([] { return testing::Value(Buttons(), Contains("AlertAccept")); }, 5));
    Play("tap AlertAccept\nframes 30");
    EXPECT_EQ(Probe("best"), "4321");
}

TEST_F(DebugMenuTest, TheDeviceIdsShowAfterNineTapsAndCopyToTheClipboard) {
    LaunchWith(R"({"device.locale": "en_US", "developerMenuLevel": "ReleaseBuild"})");
    Play("tap MenuButton\nframes 10");
    for (int tap = 1; tap <= 8; ++tap) Play("tap Heading\nframes 2");
    // The state after eight taps is checked too, so a menu that shows the ids too early would
    // fail.
    EXPECT_THAT(Buttons(), Not(Contains("Copy")));
    Play("tap Heading\nframes 5");
    ASSERT_THAT(Buttons(), Contains("Copy"));
    Play("tap Copy\nframes 2");
    EXPECT_THAT(engine::Input::Clipboard(), testing::StartsWith("UDID: "));
    Play("tap Copy\nframes 2");
    EXPECT_EQ(engine::Input::Clipboard(), "");
}

}  // namespace
