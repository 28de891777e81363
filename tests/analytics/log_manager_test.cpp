/*
 * Launches the game to its menu and checks what the log manager and its helpers send, count and
 * drop. Tests steer the configuration, the clock and the played input, then read the result either
 * from a RecordingNetwork that stands in for the real ones or from the reports kept by the
 * program's Android side. A recording network sees only what is sent after Record, so events of
 * the launch itself are not in its list. The event catalogue test at the end needs no launch and
 * runs on the bare engine.
 */
#include "analytics/log_manager.h"

#include "analytics/analytics_manager.h"
#include "analytics/checkpoints/progress_checkpoint_logging.h"
#include "analytics/dispatch/analytics.h"
#include "analytics/events/analytics_helper.h"
#include "analytics/performance/system_info_tracker.h"
#include "analytics/sessions/analytics_session.h"
#include "app/config/shared_app_config.h"
#include "engine/base/clock.h"
#include "game/match/core_game_controller.h"
#include "game/match/game_state.h"
#include "game/match/match_events.h"
#include "player/profile/local_user.h"
#include "support/game_test.h"
#include "support/recording_network.h"

namespace test {
namespace {

using namespace analytics;
using core::Json;
using Mask = OVAnalyticsNetworkType;
using testing::Contains;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

constexpr std::int64_t Day = 86'400;

class LogManagerTest : public GameTest {
protected:
    // Each test therefore starts inside a first session, on day one, with player-1 loaded.
    LogManagerTest() { LaunchToMenu(); }

    /// From now on one recording network, with that bit, stands for all.
    static RecordingNetwork& Record(Mask bit = Mask::AshwingCloud) {
        RecordingNetwork& network = RecordingNetwork::For(bit);
        Analytics::SetNetworks({&network});
        return network;
    }

    // Overwrite changes the tables and OnConfigUpdated tells their users. Both are needed for
    // values that are worked out when the configuration changes, such as milestone lists.
    static void Configure(std::string_view json) {
        app::SharedAppConfig::LocalConfig()->Overwrite(json);
        app::SharedAppConfig::LocalConfig()->OnConfigUpdated();
    }

    // The clock is moved between pause and resume, so the jump counts as time away and the resume
    // sees the new time. The five frames let the work started by the resume run.
    void ComeBackAt(std::int64_t time) {
        Play("event pause");
        engine::WallClock::Set(time);
        Play("event resume\n frames 5");
    }

    std::vector<platform::SdkReport> Attributed() { return program->Android().attribution.Events(); }
    static LogManager& Log() { return *LogManager::SharedInstance; }
};

TEST_F(LogManagerTest, AMilestoneIsReportedOnceAndOnlyTheHighestReached) {
    // The scores are out of order on purpose and the games hold an entry that is no number: the
    // first must still give the highest milestone, the second must be passed over.
    Configure(R"({"GameConfig":{"NumberOfGamesCompletedToLog":"1,5,x,10","ScoresInOneGameToLog":"1000,100,500"}})");
    const auto& network = Record(Mask::Firebase);
    // 50 reaches nothing, 700 passes 100 and 500 and reports 500 alone, 2000 reports 1000, and the
    // second 700 finds its milestone already reported.
    for (const int score : {50, 700, 2000, 700}) Log().LogScoreAchievedInOneGame(score);
    // Games must match a milestone exactly, unlike scores: 4 is past 1 but reports nothing. The
    // first 5 reports, the second 5 is a repeat, and 6 is not in the list.
    for (const int games : {4, 5, 5, 6}) Log().LogSpecificNumberOfGamesCompleted(games);
    EXPECT_THAT(network.Names(), ElementsAre("Score_Achieved_500", "Score_Achieved_1000", "Games_Completed_5"));
}

TEST_F(LogManagerTest, SwitchesDropEventsOrChooseTheirForm) {
    const auto& network = Record();
    // Sent before the switches are changed, this is the form without a mode. The same call after
    // Configure carries one.
    Log().LogPopupInteraction(PopupSource::Revive, PopupChoice::Show, RevivePopupMode::Default);
    Configure(R"({"FeaturesConfig":[{"Key":"LogRevivePopup","Value":0},{"Key":"LogUIInteraction","Value":0},
                                    {"Key":"LogSettingsChanged","Value":0},{"Key":"LogAppExit","Value":0}]})");
    Log().LogPopupInteraction(PopupSource::Revive, PopupChoice::Show, RevivePopupMode::Default);
    Log().LogPopupInteraction(PopupSource::ChallengerPopup, PopupChoice::Show, "", "boss");
    Log().LogUIShowEvent(UISource::MainMenu);
    Log().LogSettingsChanged(SettingsChangedType::Bgm, "off");
    // Two ways of leaving are logged with LogAppExit at 0, and exactly one App_Exit comes out.
    Log().LogAppQuit();
    Log().LogAppExit();

    ASSERT_THAT(network.Names(), ElementsAre("UI_Popup", "UI_Popup", "UI_Popup", "App_Exit"));
    EXPECT_FALSE(network.events[0].EventData.Contains("mode"));
    EXPECT_THAT(network.events[1].ToString(), HasSubstr("game_id : 0; type : revive; live_event : none; choice : show; "
                                                        "position : 0; mode : Default; udid : player-1"));
    // For this popup the type is the text passed last, not a name made from the source.
    EXPECT_EQ(network.events[2].EventData["type"], Json("boss"));
    errorsAreExpected = true;  // The other switches are gone from the table.
}

TEST_F(LogManagerTest, SessionsAndDaysAreCountedAsTheAppComesAndGoes) {
    EXPECT_EQ(AnalyticsSession::SessionCount(), 1);
    ComeBackAt(StartTime + 100);
    EXPECT_EQ(AnalyticsSession::SessionCount(), 2);
    EXPECT_EQ(AnalyticsSession::SessionDeviceNumberOfDays(), 1);
    // Nine days on, the count is 2 and not 10: it counts days on which the app was used, not days
    // that passed.
    ComeBackAt(StartTime + 9 * Day);
    EXPECT_EQ(AnalyticsSession::SessionDeviceNumberOfDays(), 2);
    EXPECT_EQ(player::LocalUser::DeviceLoginTracker().LoginCount, 2);
    // A clock set back by a day starts the count again at 1, so it neither grows nor keeps its old
    // value.
    ComeBackAt(StartTime + 8 * Day);
    EXPECT_EQ(AnalyticsSession::SessionDeviceNumberOfDays(), 1) << "the clock went back";

    RunSeconds(30);
    // 30 seconds are 0.5 minutes. The tolerance of 0.01 minutes, or 0.6 seconds, covers the few
    // frames that the last resume ran.
    EXPECT_NEAR(AnalyticsSession::SessionDurationInMinutes(), 0.5, 0.01) << "a running session is measured to now";
}

TEST_F(LogManagerTest, TheDayOfALaunchCountsInThePlayersProfileThoughItLoadsLater) {
    // Each pass checks the player's count against the device's before the clock moves on a day and
    // the game is launched again. A launch whose day was noted only for the device would make the
    // two differ.
    for (const int days : {1, 2, 3}) {
        EXPECT_EQ(player::LocalUser::LoginTracker().LoginCount, days);
        EXPECT_EQ(player::LocalUser::DeviceLoginTracker().LoginCount, days);
        *options.engine.unixTime += Day;
        LaunchToMenu();
    }
}

TEST_F(LogManagerTest, AnotherPlayerBringsTheirOwnDaysAndTakesOverAttribution) {
    ComeBackAt(StartTime + 100);
    ComeBackAt(StartTime + Day);
    Access().AddProfile();
    Play("until profile player-2\n frames 120");
    // The second player is active but the value is still the 2 days of the first one. It changes
    // only after the sync and the next resume, where the new player's own single day is read.
    EXPECT_EQ(AnalyticsSession::SessionDeviceNumberOfDays(), 2) << "the copy outlives the profile it came from";
    Play("tap Sync\n until state onTutorial");
    ComeBackAt(StartTime + Day + 100);
    EXPECT_EQ(AnalyticsSession::SessionDeviceNumberOfDays(), 1);

    // The missing third value is left out of the report instead of being sent empty, and the
    // number 0.5 travels as text.
    Log().LogAppsflyerEvent("step", sdk::FirstTimeUserExperienceStepComplete(0.5, "boost", std::nullopt));
    EXPECT_EQ(Attributed().back().json, R"({"customerUserId":"player-2","values":{"stepNumber":"0.5",)"
                                        R"("stepName":"boost","name":"game.inGame.FTUEStepComplete"}})");
    EXPECT_EQ(program->Android().crashClient.Draft().attributes["Halvane_Profile"], "player-2");
}

TEST_F(LogManagerTest, TheFirstOpeningIsAttributedOnceAndTheConfigurationCanEndAttribution) {
    // The fixture has launched once already, so this is the second launch, and First_app_open must
    // still be there a single time.
    LaunchToMenu();
    Configure(R"({"GameConfig":{"AppsflyerLoggingEnabled":false}})");
    Log().LogAppsflyerEvent("dropped", sdk::NewGameStart());
    EXPECT_THAT(Attributed(), Contains(Field(&platform::SdkReport::name, "First_app_open")).Times(1));
    EXPECT_THAT(Attributed().front().json, HasSubstr(R"("playerID":"player-1")"));
    EXPECT_NE(Attributed().back().name, "dropped");
}

TEST_F(LogManagerTest, EachCheckpointIsSentOnceWithTheTimeItWasFirstReached) {
    const auto& network = Record();
    ProgressCheckpointLogging checkpoints;
    checkpoints.Init(true);
    RunSeconds(5);
    // Reset restarts the time that checkpoints are measured from: without it the five seconds
    // above would be added to each result.
    checkpoints.Reset();
    // Places count from zero and fall into the next checkpoint at or above them. After one second
    // each, 14 is rank 15 and gives rank20 at 3, 3 gives rank5 at 4, 0 gives rank1 at 6, and 6
    // gives rank10 at 7. Place 4 is rank5 again and keeps the earlier time; -1 and 20 lie outside
    // and give nothing.
    for (const int place : {-1, 20, 14, 3, 4, 0, 6}) {
        RunSeconds(1);
        checkpoints.CacheProgressCheckpoint(place);
    }
    checkpoints.LogProgressCheckpointsReached();
    // Init without Reset goes on with the same game: rank1 was sent and is not repeated, while
    // rank2 is new and still measured from the old start, hence 7.
    checkpoints.Init(true);  // a revive
    for (const int place : {0, 1}) checkpoints.CacheProgressCheckpoint(place);
    checkpoints.LogProgressCheckpointsReached();
    checkpoints.Init(true);  // the next game
    checkpoints.Reset();
    RunSeconds(2);
    // Nothing was reached yet, so this sends nothing. It must not use up the game either: after
    // the revive, place 2 is sent as rank3 at 2 + 1 = 3 seconds.
    checkpoints.LogProgressCheckpointsReached();
    checkpoints.Init(true);  // a revive before any place was reached
    RunSeconds(1);
    checkpoints.CacheProgressCheckpoint(2);
    checkpoints.LogProgressCheckpointsReached();

    std::vector<std::string> sent;
    for (const auto& event : network.events) {
        sent.push_back(fmt::format("{} at {:.0f}", event.EventData["checkpoint_name"].AsText(),
                                   event.EventData["seconds_since_session_start"].AsDouble()));
    }
    EXPECT_THAT(sent,
                ElementsAre("rank20 at 3", "rank5 at 4", "rank1 at 6", "rank10 at 7", "rank2 at 7", "rank3 at 3"));
    EXPECT_THAT(program->Android().gamesSdk.Reports(),
                Contains(Field(&platform::SdkReport::name, "game.inGame.ProgressCheckpointComplete")).Times(6));
}

TEST_F(LogManagerTest, DesignEventsAreSplitAtTheirColons) {
    // The first part is the event's name. Three parts give a key and a value, two parts use the
    // name as the key, and empty parts or a fourth one leave the parameters empty.
    const std::pair<const char*, const char*> cases[] = {
        {"a:b:c", R"({"b":"c"})"}, {"a:b", R"({"a":"b"})"}, {"a::", "{}"}, {"a:b:c:d", "{}"}};
    EXPECT_EQ(program->Android().designEvents.Events().front().name, "appStart");
    for (const auto& [text, parameters] : cases) {
        AnalyticsManager::Current->NewDesignEvent(text);
        EXPECT_EQ(program->Android().designEvents.Events().back(), (platform::SdkReport{"a", parameters})) << text;
    }
}

TEST_F(LogManagerTest, AGameWithoutTimeHasNoFrameRate) {
    auto& tracker = engine::SceneObject::Create("Tracker").AddComponent<SystemInfoTracker>();
    // No frame runs after the start, so both averages would divide by zero if that case were not
    // caught.
    app::GlobalObserver::NotifyObservers(game::OnGameStartEvent());
    EXPECT_EQ(tracker.GetAverageFPS(), 0);
    EXPECT_EQ(tracker.GetAverageRam(), "0.00");
}

// Only frames played count, but the rate is over all the time since the game began; the heap is sampled once in a
// sixty frames.
TEST_F(LogManagerTest, TheFrameRateCountsFramesPlayedOverAllTheTimeSinceTheStart) {
    auto& tracker = engine::SceneObject::Create("Tracker").AddComponent<SystemInfoTracker>();
    game::CoreGameController& match = *game::CoreGameController::current;
    RunFrames();
    app::GlobalObserver::NotifyObservers(game::OnGameStartEvent());
    match.SetState(game::gameState::inGame);
    // One frame short of sixty, so no heap sample has been taken and the average is still empty.
    RunFrames(59);
    EXPECT_EQ(tracker.GetAverageRam(), "0.00");
    RunFrames(541);
    EXPECT_NE(tracker.GetAverageRam(), "0.00");
    match.SetState(game::gameState::onDeath);
    // These frames are not played but their time counts: 720 frames at 60 a second are 12 seconds,
    // and 600 / 12 = 50.
    RunFrames(120);
    EXPECT_NEAR(tracker.GetAverageFPS(), 50, 0.01f) << "600 frames played in 12 s";

    app::GlobalObserver::NotifyObservers(game::OnGameStartEvent());
    EXPECT_EQ(tracker.GetAverageRam(), "0.00") << "a new game starts over";
}

using EventCatalogueTest = EngineTest;

TEST_F(EventCatalogueTest, EventsAreBuiltThoughNoManagerIsThere) {
    GameEndParameters life{.lifeDuration = 59.9, .averageFPS = 59.7f};
    GameEndParametersExtension::InitBossData(life);
    // Coordinates are rounded to whole numbers, halves upwards, and joined with bars: 0.4, 999.6,
    // 500.5 and 0 become 0|1000|501|0.
    GameEndParametersExtension::SetSpawnPosition(life, {0.4f, 999.6f}, {500.5f, 0});
    const auto complete = AnalyticsHelper::CreateLiveEventGameComplete(life, game::GameType::Event).EventData;
    // Time is cut to whole seconds, not rounded: 59.9 gives 59. The frame rate is a float and must
    // print as 59.7, without the digits that widening it to a double would add.
    EXPECT_EQ(complete["time_sec"], Json(59.0));
    EXPECT_EQ(complete["average_fps"].Dump(), "59.7");
    EXPECT_EQ(complete["spawn_death_pos"], Json("0|1000|501|0"));
    EXPECT_EQ(complete["position"], Json("unranked"));
    EXPECT_EQ(complete["event_type"], Json("Normal"));
    EXPECT_THAT(AnalyticsHelper::CreateLiveEventStep("none", game::GameType::Rerun).ToString(),
                HasSubstr("current_step : Completed; step_details : ; total_step_games : 0"));
    EXPECT_EQ(AnalyticsHelper::CreateGameEndEvent(life).EventData["controls"], Json(""));

    using enum DeathReason;
    // Zero and some negative ids stand for causes that are not snakes, a negative id without a
    // meaning gives Unknown, and the positive 13 gives AI.
    const std::pair<int, DeathReason> killers[] = {{0, Multitask}, {-1, Wall}, {-3, Boss}, {-7, Unknown}, {13, AI}};
    for (const auto& [id, reason] : killers) EXPECT_EQ(KillerDataExtensions::GetDeathReason(id), reason) << id;
}

}  // namespace
}  // namespace test
