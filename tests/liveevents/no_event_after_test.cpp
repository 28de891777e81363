#include "app/config/shared_app_config.h"
#include "app/time/game_time.h"
#include "engine/base/files.h"
#include "engine/base/strings.h"
#include "game/match/core_game_controller.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/popups/live_event_popup_manager.h"
#include "player/profile/local_user.h"
#include "skins/unlocks/unlock_condition_tracker.h"
#include "support/game_test.h"
#include "ui/shell/ui_manager.h"

namespace liveevents {
namespace {

using enum game::gameState;

/// The running frost event between two that are switched off, in case the calendar's own configuration named them.
constexpr std::string_view EventRows = R"([
    {{"ID": {0}, "Enabled": false}},
    {{"ID": {2}, "Enabled": false}},
    {{"ID": {1}, "Enabled": true, "Name": "Frost Festival", "AssetBundleType": 2, "AssetBundle": "theme_frost",
      "SkinPackID": 200, "Skins": "200,201,202", "BossSkinID": 203, "LeaderboardData": "BracketsAPI:200",
      "StartDate": {3}, "EndDate": {4}, "LoggingID": "frost_{1}"}}
])";

bool IsInState(game::gameState state) {
    return game::CoreGameController::IsInState(state);
}

/// The game's own back end lists the running frost event and switches off those around it, in the game's own
/// configuration rather than the live events' calendar: once it ends, no event follows.
class NoEventAfter : public test::GameTest {
protected:
    static constexpr int Running = 258;
    static constexpr std::int64_t End = 1'800'230'400;

    void SetUp() override {
        const std::filesystem::path tables = dataFolder / "backend/config/main";
        const std::string shipped =
            engine::ReadFile(test::SourcePath() / "assets/config/main/FeaturesConfig.json").value();
        const std::string on = R"("Key": "LiveEventSpecificFlights", "Value": 2)";
        ASSERT_THAT(shipped, testing::HasSubstr(on));
        const std::string off = R"("Key": "LiveEventSpecificFlights", "Value": 0)";
        ASSERT_FALSE(engine::WriteFile(tables / "FeaturesConfig.json", engine::ReplaceAll(shipped, on, off)));
        const std::string events = fmt::format(EventRows, Running - 1, Running, Running + 1, End - 7 * 86'400, End);
        ASSERT_FALSE(engine::WriteFile(tables / "LiveEvents.json", events));
        for (const char* table : {"LiveEventUIConfig.json", "LiveEventAssetsConfig.json"}) {
            ASSERT_FALSE(engine::WriteFile(tables / table, fmt::format(R"([{{"LiveEventID": {}}}])", Running)));
        }
        ASSERT_FALSE(engine::WriteFile(tables / "ServerEvent.json",
                                       fmt::format(R"([{{"eventKey": "{}", "enable": false}}])", Running + 1)));

        LaunchToMenu();
        Play("until eventphase Active");
        ASSERT_TRUE(LiveEventManager::RunningEvent());
        ASSERT_EQ(LiveEventManager::RunningEvent()->ID, Running);
        player::LocalUser::Update([] {
            player::LocalUser::SetHasCompletedTutorial(true);
            player::LocalUser::SetHasPlayedFirstGame(true);
        });
    }

    /// Back that long after the end, the event's second try already offered and that event the last one played.
    void Relaunch(std::int64_t sinceEnd, int lastPlayed) {
        player::LocalUser::Update([lastPlayed] {
            player::LocalUser::SetLastShownLastChanceEventID(Running);
            player::LocalUser::SetLastPlayedGameEventID(lastPlayed);
        });
        Close();
        options.engine.unixTime = End + sinceEnd;
        Launch();
    }

    /// Back that long after the end with the back end down. The day's login earns its skin on the menu.
    void RelaunchWithTheBackEndDown(std::int64_t sinceEnd, bool isOffline = false, int lastPlayed = Running) {
        Relaunch(sinceEnd, lastPlayed);
        program->Backend().Stop();
        if (isOffline) Play("event offline");
        ASSERT_TRUE(RunUntil([] { return IsInState(onEndMenu); }, 10));
        RunSeconds(1);
        skins::UnlockConditionTracker::OnDailyLoginUpdate(2);
    }

    /// Past the grace after the end, when the board's ranks are final: the board's result has yet to come.
    void RelaunchWithTheResultOnItsWay() {
        RelaunchWithTheBackEndDown(3'700);
        EXPECT_TRUE(Outcomes().HasResultToTell() && Outcomes().IsWaitingForResult()) << "no result is on its way";
    }

    /// The game comes back to the front and the menu's popups look again: the day's skin comes well before a wait for a
    /// reply would be given up on, so nothing is waited for.
    void ExpectTheDaysSkinHeldBackByNothing() {
        Play("event pause\n frames 2\n event resume");
        EXPECT_TRUE(RunUntil([] { return IsInState(onUnlockedSkins); }, 3)) << "the menu's popups wait for the result";
    }

    static leaderboards::EventLeaderboardCompletionManager& Outcomes() {
        return *leaderboards::EventLeaderboardCompletionManager::Current;
    }

    /// The popups as they come, each closed, for that long.
    std::vector<std::string> PopupsFor(float seconds) {
        std::vector<std::string> seen;
        for (int second = 0; second < seconds; ++second) {
            RunSeconds(1);
            const std::string state = Probe("state");
            if (state == "onEndMenu" || state == "unset") continue;
            if (seen.empty() || seen.back() != state) seen.push_back(state);
            static const std::vector<std::string> closers{"Close", "Ok", "Continue"};
            const auto closer = std::ranges::find_first_of(closers, Buttons());
            if (closer != closers.end()) Play("tap " + *closer);
        }
        return seen;
    }
};

TEST_F(NoEventAfter, ItsPopupLeftOpenAcrossItsEndGoesAndTheMenusPopupsWaitForNoEventToFollow) {
    ui::UImanager::ShowLiveEventInfoPopup(nullptr);
    ASSERT_TRUE(RunUntil([] { return IsInState(onEventInfoPopup); }, 2));

    Play(fmt::format("clock +{}\n frames 60", End - app::GameTime::ServerTimeStamp() + 10));
    EXPECT_FALSE(IsInState(onEventInfoPopup)) << "the ended event's popup is still up";
    ASSERT_EQ(LiveEventManager::Current->EventState(), LiveEventState::ShouldEnd);
    ASSERT_EQ(LiveEventManager::RunningEvent()->ID, Running) << "the ended event stays the current one";
    EXPECT_FALSE(LiveEventPopupManager::AreEventsMovingOn()) << "the menu's popups wait for an event that never comes";
    EXPECT_TRUE(RunUntil([] { return IsInState(OnLiveEventLastChancePopup); }));
}

// The day's skin waits behind the ended board's result while its reply is on its way, as behind any ended popup that
// is not ready yet.
TEST_F(NoEventAfter, TheEndedBoardsResultOnItsWayComesBeforeTheDaysSkin) {
    RelaunchWithTheResultOnItsWay();
    RunSeconds(2);
    ASSERT_TRUE(program->Backend().Restart());
    Play("event offline\n frames 60\n event online");
    EXPECT_THAT(PopupsFor(8), testing::ElementsAre("onEventLeaderboardCompletionPopup", "onUnlockedSkins"));
}

// A reply that never comes is waited for no longer than any other: the skin comes once the wait is given up.
TEST_F(NoEventAfter, ABoardResultThatNeverComesHoldsTheDaysSkinOnlyUntilTheWaitIsGivenUp) {
    RelaunchWithTheResultOnItsWay();
    ASSERT_TRUE(RunUntil([] { return !IsInState(onEndMenu); }, 20));
    EXPECT_TRUE(IsInState(onUnlockedSkins));
    EXPECT_TRUE(Outcomes().HasResultToTell()) << "the skin came before the result was given up on";
}

// With no route to the network no reply can come, so the day's skin is not held back for one.
TEST_F(NoEventAfter, OfflineNoResultIsOnItsWay) {
    RelaunchWithTheBackEndDown(3'700, true);
    EXPECT_FALSE(Outcomes().HasResultToTell());
    ExpectTheDaysSkinHeldBackByNothing();
}

// While late scores may still come in, the back end answers no claim: nothing is on its way, so nothing is waited for.
TEST_F(NoEventAfter, BeforeTheBoardsRanksAreFinalItsResultHoldsNothingBack) {
    RelaunchWithTheBackEndDown(600);
    EXPECT_FALSE(Outcomes().HasResultToTell());
    ExpectTheDaysSkinHeldBackByNothing();
}

// Back in the grace, the player stays on the menu: as the grace ends, the result is asked for and told there, with no
// other screen on the way.
TEST_F(NoEventAfter, AGraceThatEndsWhileTheMenuStandsBringsTheResultToIt) {
    Relaunch(120, Running);
    ASSERT_TRUE(RunUntil([] { return IsInState(onEndMenu); }, 10));
    EXPECT_THAT(PopupsFor(10), testing::Not(testing::Contains("onEventLeaderboardCompletionPopup")));
    const int grace = app::SharedAppConfig::Tuning().EventLeaderboardScoreGraceSeconds;
    RunSeconds(static_cast<float>(grace - 120 - 10 - 5));
    EXPECT_FALSE(Outcomes().HasResultToTell()) << "told before the ranks are final";
    EXPECT_THAT(PopupsFor(30), testing::Contains("onEventLeaderboardCompletionPopup"));
}

// A player still in the tutorial is told no result, so none holds back the menu's popups.
TEST_F(NoEventAfter, InTheTutorialNoResultIsOnItsWay) {
    player::LocalUser::Update([] { player::LocalUser::SetHasCompletedTutorial(false); });
    RelaunchWithTheBackEndDown(3'700);
    EXPECT_FALSE(Outcomes().HasResultToTell());
    ExpectTheDaysSkinHeldBackByNothing();
}

// The player joined the board, then joined and played another event's, so the loss learned at one start is never
// told; at the next start with the back end down it is not waited for again.
TEST_F(NoEventAfter, ALossLearnedEarlierAndNeverToldIsNotWaitedForAgain) {
    constexpr int Another = Running + 1;
    player::LocalUser::Update([] {
        player::LocalUser::AddEventLeaderboardRegistrationKey(std::to_string(Running));
        player::LocalUser::SetLastRegisteredEventKey(std::to_string(Another));
    });
    Relaunch(3'700, Another);
    ASSERT_TRUE(RunUntil([] { return IsInState(onEndMenu); }, 10));
    EXPECT_THAT(PopupsFor(5), testing::Not(testing::Contains("onEventLeaderboardCompletionPopup")));
    ASSERT_FALSE(Outcomes().HasResultToTell()) << "the loss never came";

    RelaunchWithTheBackEndDown(3'800, false, Another);
    EXPECT_FALSE(Outcomes().HasResultToTell()) << "the loss is waited for again";
    ExpectTheDaysSkinHeldBackByNothing();
}

}  // namespace
}  // namespace liveevents
