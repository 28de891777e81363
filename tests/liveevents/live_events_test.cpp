/*
 * Checks which event a live events feature picks from its rows, how an event's phase follows the
 * server's clock, and how the manager handles changed rows, languages, themes and last chances.
 * Tests that need exact rows build them with Row and push them through Apply into the fixture's
 * own feature, then read the choice at once. Tests of the launched game's events go through
 * LiveEventManager::Current, wait with RunUntil until the events exist, and reach later phases by
 * moving the clock forward. Tests without the fixture launch nothing and work on a bare event or
 * constant. Dates are counted in seconds.
 */
#include "app/config/live_event_rows.h"
#include "app/config/shared_app_config.h"
#include "app/time/game_time.h"
#include "backend/boards/event_brackets.h"
#include "engine/assets/catalog.h"
#include "engine/render/sprite_renderer.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/events/live_events_feature.h"
#include "liveevents/events/snake_live_event.h"
#include "liveevents/theme/overlays.h"
#include "player/pending/pending_metric_update.h"
#include "player/profile/local_user.h"
#include "player/settings/global_game_settings.h"
#include "support/game_test.h"
#include "ui/localization/localization_helper.h"
#include "ui/localization/localization_manager.h"

namespace liveevents {
namespace {

using app::LiveEventConfig;

constexpr std::int64_t Day = 86400;

/// A feature of its own beside the game's, fed rows whose dates are counted from the server's clock.
class LiveEventsFeatureTest : public test::GameTest {
protected:
    // Row reads the server's time, so that time must be there before a test body builds a row. A
    // failed ASSERT here keeps the body from running at all.
    void SetUp() override {
        Launch();
        ASSERT_TRUE(RunUntil([] { return app::GameTime::IsServerTimeAvailable(); }));
        feature.SetIsEnabled(true);
        // Set before a test can call Apply, so the feature has its generator when the first rows
        // arrive.
        feature._LiveEventGenerator = &engine::AssetObject::Create<SnakeLiveEventGenerator>();
    }

    // A negative startsIn puts the start in the past: Row(51, -Day, 7 * Day) began a day ago and
    // has six days left. Fields not set here keep the config's defaults, so the event has no asset
    // bundle to load.
    static std::shared_ptr<LiveEventConfig> Row(int id, std::int64_t startsIn, std::int64_t lasts,
                                                bool enabled = true) {
        auto row = std::make_shared<LiveEventConfig>();
        row->ID = id;
        row->Enabled = enabled;
        row->StartDate = app::GameTime::ServerTimeStamp() + startsIn;
        // The length counts from the start, not from now: starting at -10 days and lasting 7, a
        // row ended 3 days ago.
        row->EndDate = row->StartDate + lasts;
        return row;
    }
    // The choice is made in the callback, once the feature has taken the rows. Callers check the
    // result without running a frame, so they rely on the callback having run by the time this
    // returns.
    void Apply(const app::Rows<LiveEventConfig>& rows) {
        feature.UpdateLiveEventsConfig(rows, {}, [this] { feature.Refresh(); });
    }
    // The setting holds a position in the list of codes, not the code itself, so the code must be
    // in that list. Both settings are written before the reload, which comes last. The choice is
    // global and outlasts the call, so a test that changes it should set it back.
    static void Choose(std::string_view code) {
        const std::vector<std::string> codes = ui::LocalizationHelper::GetAllLanguageCodes();
        player::GlobalGameSettings::Instance->SetPreferredLanguageCodeIndex(
            static_cast<int>(std::ranges::find(codes, code) - codes.begin()));
        ui::LocalizationHelper::SetHasChangeLanguageSetting(true);
        ui::LocalizationManager::Instance().ReloadLocalization();
    }
    // Stands in for a null current event with -1, an id that no row here uses.
    int CurrentId() const { return feature.CurrentEvent() ? feature.CurrentEvent()->ID : -1; }

    LiveEventsFeature& feature = engine::AssetObject::Create<LiveEventsFeature>();
};

TEST_F(LiveEventsFeatureTest, TheFirstRowThatRunsOrStartsSoonIsChosenAndTheLastEndedOneOtherwise) {
    // Both start soon; the one listed first is chosen, though the other starts earlier.
    Apply({Row(31, 2 * Day, 7 * Day), Row(32, Day, 7 * Day)});
    EXPECT_EQ(CurrentId(), 31);

    // A second feature has made no choice yet, so event 31, picked above, cannot influence this
    // one.
    LiveEventsFeature& other = engine::AssetObject::Create<LiveEventsFeature>();
    other._LiveEventGenerator = feature._LiveEventGenerator;
    // Row 41 ended 13 days ago and row 42 three days ago, while row 43 is nine days away, too far
    // to count as starting soon. With nothing running or near, the choice falls back to an ended
    // event.
    other.UpdateLiveEventsConfig({Row(41, -20 * Day, 7 * Day), Row(42, -10 * Day, 7 * Day), Row(43, 9 * Day, 7 * Day)},
                                 {}, [&] { other.Refresh(); });
    ASSERT_TRUE(other.CurrentEvent());
    EXPECT_EQ(other.CurrentEvent()->ID, 42) << "the last ended one in list order";
    // An event of type None has nothing to load and stays not ready, yet a chosen one reads as running.
    EXPECT_EQ(other.GetThemedEventState(), LiveEventState::Active);
}

TEST_F(LiveEventsFeatureTest, ADisabledRowDropsItsEventButWhoeverHoldsItKeepsItWhole) {
    Apply({Row(51, -Day, 7 * Day)});
    // The shared pointer keeps the event alive whatever the feature does with its own reference.
    const std::shared_ptr<BaseLiveEvent> held = feature.CurrentEvent();
    ASSERT_TRUE(held);
    // The same id and dates, now switched off. The lookup by id loses the event, yet the refresh
    // finds nothing else to choose and leaves the current event in place.
    Apply({Row(51, -Day, 7 * Day, false)});
    EXPECT_EQ(feature.GetEventWithID(51), nullptr);
    EXPECT_EQ(feature.CurrentEvent(), held);
    EXPECT_EQ(held->ID, 51);
    // The phase comes from the dates, which still span now, and not from the row's switch.
    EXPECT_TRUE(held->IsOngoing());
}

TEST_F(LiveEventsFeatureTest, AnEventIsFoundByItsIdWhileItsRowIsOnOrWhileItRuns) {
    // A reference rather than a copy, since the manager may not exist yet when the wait begins.
    // The wait tests it for null on each pass.
    const auto& events = LiveEventManager::Current;
    ASSERT_TRUE(RunUntil([&] { return events && events->ActiveLiveEvent() && events->NextPreEventSnakeLiveEvent(); }));
    SnakeLiveEvent* running = events->ActiveLiveEvent();
    SnakeLiveEvent* coming = events->NextPreEventSnakeLiveEvent();
    EXPECT_EQ(events->GetLiveEventWithID(running->ID), running);
    EXPECT_EQ(events->GetLiveEventWithID(coming->ID), coming) << "one yet to start";
    EXPECT_EQ(events->GetLiveEventWithID(-5), nullptr);

    // This goes to the game's own feature, not the fixture's. The callback is empty, so the test
    // asks for no new choice and the running event stays current. The feature's lookup by id then
    // fails while the manager's still succeeds, so the manager cannot rely on that lookup alone.
    events->Feature()->UpdateLiveEventsConfig({Row(running->ID, -Day, 7 * Day, false)}, {}, [] {});
    ASSERT_EQ(events->Feature()->GetEventWithID(running->ID), nullptr);
    EXPECT_EQ(events->GetLiveEventWithID(running->ID), running) << "the feature keeps it running without its row";
}

// The two disabled rows borrow the bundle keys of events that are fully downloaded, so a cleared
// download shows up as a size above 0.
TEST_F(LiveEventsFeatureTest, ADisabledDownloadedEventClearsItsOwnDownloadsOnly) {
    const auto& events = LiveEventManager::Current;
    ASSERT_TRUE(RunUntil([&] {
        const SnakeLiveEvent* next = events ? events->NextPreEventSnakeLiveEvent() : nullptr;
        return next && next->IsReady() && events->ActiveLiveEvent() && events->ActiveLiveEvent()->IsReady();
    }));
    const std::string running = events->ActiveLiveEvent()->AssetBundle();
    const std::string coming = events->NextPreEventSnakeLiveEvent()->AssetBundle();
    // The size arrives asynchronously, so frames run until the request is done. A result of 0
    // means nothing is left to download for the key. The lambda returns a value, which rules out
    // ASSERT here.
    const auto toFetch = [this](const std::string& key) {
        const auto size = engine::Catalog::GetDownloadSize(key);
        EXPECT_TRUE(RunUntil([&] { return size->isDone; }));
        return size->downloadSize;
    };
    // Both must start at 0, or a later size above 0 would not prove that anything was cleared.
    ASSERT_EQ(toFetch(running), 0);
    ASSERT_EQ(toFetch(coming), 0);

    // It started 9 days ago and lasted 7, so it ended 2 days ago. Its key is the running event's,
    // which puts the clearing to the test on a bundle that is in use.
    const auto ended = Row(91, -9 * Day, 7 * Day, false);
    ended->AssetBundleType = static_cast<int>(AssetBundleType::Catalog);
    ended->AssetBundle = running;
    // The same dates and switch as the row above, differing in bundle type, so a size still at 0
    // can be put down to the type.
    const auto packaged = Row(92, -9 * Day, 7 * Day, false);
    packaged->AssetBundleType = static_cast<int>(AssetBundleType::LocalAssetBundle);
    packaged->AssetBundle = coming;
    Apply({ended, packaged});
    EXPECT_GT(toFetch(running), 0);
    EXPECT_EQ(toFetch(coming), 0) << "only the catalogue's downloads are cleared, and only those of the row's key";
    EXPECT_TRUE(events->ActiveLiveEvent()->IsReady()) << "what is open stays usable";
}

TEST_F(LiveEventsFeatureTest, ANewLanguageReachesTheAnnouncedEventsTextsAsWellAsTheRunningOnes) {
    const auto& events = LiveEventManager::Current;
    ASSERT_TRUE(RunUntil([&] {
        const SnakeLiveEvent* next = events ? events->NextPreEventSnakeLiveEvent() : nullptr;
        return next && next->IsReady() && events->ActiveLiveEvent() && events->ActiveLiveEvent()->IsReady();
    }));
    // The titles are copied as strings, so the change of language cannot alter what they are
    // compared with.
    const std::string comingInEnglish = events->NextPreEventSnakeLiveEvent()->Title();
    const std::string runningInEnglish = events->ActiveLiveEvent()->Title();
    // No frame runs between the change and the reads below, so the new texts must be in place when
    // the reload returns.
    Choose("de");
    const std::string comingInGerman = events->NextPreEventSnakeLiveEvent()->Title();
    const std::string runningInGerman = events->ActiveLiveEvent()->Title();
    // Puts the language back and also checks the way back: the announced title must return to
    // exactly what it was.
    Choose("en");
    EXPECT_NE(runningInGerman, runningInEnglish);
    EXPECT_NE(comingInGerman, comingInEnglish) << "the announced event keeps the language it loaded in";
    EXPECT_EQ(events->NextPreEventSnakeLiveEvent()->Title(), comingInEnglish);
}

TEST(ScoreGrace, TheGameWaitsForFinalRanksAsLongAsTheBackEndTakesLatePoints) {
    // Either side's default alone would ask for a result before the ranks are final, or after the player has left.
    EXPECT_EQ(app::LeaderboardTuning{}.EventLeaderboardScoreGraceSeconds, backend::DefaultScoreGraceSeconds);
}

TEST_F(LiveEventsFeatureTest, TheLastChanceIsForThoseWhoWereThereAndItsBossGameForAMissedReward) {
    Play("until state onEndMenu");
    LiveEventManager& events = *LiveEventManager::Current;
    ASSERT_TRUE(RunUntil([&] { return events.LastChanceEvent() && events.ActiveLiveEvent(); }));
    // This event was over before the player's first launch, so the player counts as new to it and
    // its last chance is blocked.
    EXPECT_LT(events.LastChanceEvent()->EndDate, StartTime);
    EXPECT_TRUE(events.ShouldBlockForNewUser());

    // Kept as a number, because the active event changes once the clock passes its end.
    const int running = events.ActiveLiveEvent()->ID;
    // Past the board's grace, when its ranks are final.
    const int grace = app::SharedAppConfig::Tuning().EventLeaderboardScoreGraceSeconds;
    // With 100 seconds left and a grace of G, the clock moves by 100 + G + 60, a minute beyond the
    // grace. The frames then let the managers notice the new time.
    Play(fmt::format("clock +{}\n frames 60",
                     events.ActiveLiveEvent()->EndDate - app::GameTime::ServerTimeStamp() + grace + 60));
    ASSERT_TRUE(RunUntil([&] { return events.LastChanceEvent() && events.LastChanceEvent()->ID == running; }));
    EXPECT_FALSE(events.ShouldBlockForNewUser()) << "the player was there before it ended";

    // The boss game makes up for a board reward that got away, and only for that: a player who never played the
    // event's board missed its reward.
    auto& claims = leaderboards::EventLeaderboardCompletionManager::Current->BackupRewardQueue;
    ASSERT_TRUE(RunUntil([&] { return !claims.empty(); }));
    // The queue names events by their id written as text, so the id is converted before comparing.
    ASSERT_EQ(claims.front().eventKey, std::to_string(running));
    EXPECT_FALSE(claims.front().success);
    EXPECT_TRUE(events.IsQualifiedForLastChanceBoss());
    // Nothing but this flag changes between the two checks, so the missed reward alone decides who
    // qualifies.
    claims.front().success = true;
    EXPECT_FALSE(events.IsQualifiedForLastChanceBoss());

    // In the boss game, a length short of the score to beat gives the boss skin nothing, and reaching it adds 900,
    // which wins it.
    const skins::SkinPtr boss = events.LastChanceBossSkin();
    ASSERT_TRUE(boss && boss->IsLocked());
    // Starting from 0 of 900, the single step of 900 below fills the condition exactly.
    ASSERT_EQ(boss->UnlockConditionCurrentValue(), 0);
    ASSERT_EQ(boss->UnlockConditionRequiredValue(), 900);
    events.OnLastChanceBossScoreUpdate(LiveEventManager::LastChanceStepFourDefaultScoreToBeat - 1);
    EXPECT_TRUE(boss->IsLocked());
    events.OnLastChanceBossScoreUpdate(LiveEventManager::LastChanceStepFourDefaultScoreToBeat);
    EXPECT_EQ(boss->UnlockConditionCurrentValue(), 900);
    EXPECT_FALSE(boss->IsLocked());
}

TEST_F(LiveEventsFeatureTest, AThemeThatLoadedWhileItsEventWasToComeIsAnnouncedAsTheEventStarts) {
    Play("until state onEndMenu");
    LiveEventManager& events = *LiveEventManager::Current;
    ASSERT_TRUE(RunUntil([&] { return events.ActiveLiveEvent() && events.IsEventActive(); }));
    const SnakeLiveEvent* running = events.ActiveLiveEvent();
    // Set inside the wait below and compared by address after the clock moves, so the event that
    // was announced must be the same object that later becomes active.
    const SnakeLiveEvent* next = nullptr;
    ASSERT_TRUE(RunUntil([&] {
        next = events.NextPreEventSnakeLiveEvent();
        return next && next->IsReady();
    })) << "the next event's theme loads while it is still to come";
    // Declared before the listener and so destroyed after it, since the callback writes to this
    // variable through a reference.
    int announced = 0;
    // Taken back however the test ends, as it counts into this frame.
    struct Listening {
        engine::ListenerId id;
        ~Listening() { app::GlobalObserver::RemoveObserver<OnFinishLoadingEventAssetsEvent>(id); }
    } listening{app::GlobalObserver::AddObserver<OnFinishLoadingEventAssetsEvent>(
        [&](const OnFinishLoadingEventAssetsEvent&) { ++announced; })};

    // Moves to one minute after the running event's end, which lets the next event take over.
    Play(fmt::format("clock +{}\n frames 60", running->EndDate - app::GameTime::ServerTimeStamp() + 60));
    ASSERT_TRUE(RunUntil([&] { return events.ActiveLiveEvent() == next && events.IsEventActive(); }));
    // The theme had finished loading before the listener was added, so this one notice comes from
    // the event's start. A second would mean it was announced twice.
    EXPECT_EQ(announced, 1);
    const engine::SpritePtr& vignette = BackgroundOverlay::Current->spriteRenderer->sprite;
    ASSERT_TRUE(vignette && next->Sprites.MainMenuVignette);
    EXPECT_EQ(vignette->Name(), next->Sprites.MainMenuVignette->Name()) << "the ended event's stays over the arena";
}

TEST_F(LiveEventsFeatureTest, TheBossGamesScoreToBeatIsTheRivalsWhoTookTheLastRewardedPlace) {
    Play("until state onEndMenu");
    ASSERT_TRUE(RunUntil([] { return leaderboards::EventLeaderboardManager::CurrentLiveEventWithLeaderboard(); }));
    SnakeLiveEvent& board = *leaderboards::EventLeaderboardManager::CurrentLiveEventWithLeaderboard();
    const auto row = [](std::string name, std::string score, bool isPlayer = false) {
        return leaderboards::GlobalLeaderboardObject{
            .facebookName = std::move(name), .score = std::move(score), .isPlayer = isPlayer};
    };
    // Feeds a fetched board to the observers and reads back the stored target. In the first case
    // the rivals sort as 1200, 30 and 10, so the second of 2 rewarded places is Boa's 30. That
    // holds only if "1 200" is read as 1200 despite its space. The target outlives each call, so
    // the order of the calls matters: the last one expects what the one before it stored.
    const auto targetAfter = [&](int rewarded, std::vector<leaderboards::GlobalLeaderboardObject> rows) {
        // Changes the live event itself, so each call sets its own number of rewarded places.
        board.LeaderboardRequiredValue = rewarded;
        leaderboards::OnEventLeaderboardScoresFetched fetched;
        fetched.scores = std::make_shared<const std::vector<leaderboards::GlobalLeaderboardObject>>(std::move(rows));
        app::GlobalObserver::NotifyObservers(fetched);
        player::EventLeaderboardScoreTarget target;
        return player::LocalUser::TryGetLastChanceTarget(std::to_string(board.ID), target)
                   ? target.Name + " " + target.Score
                   : std::string("none");
    };
    // Rows in any order; the player's own row is never the rival.
    EXPECT_EQ(targetAfter(2, {row("Cobra", "10"), row("Me", "40", true), row("Asp", "1 200"), row("Boa", "30")}),
              "Boa 30");
    EXPECT_EQ(targetAfter(200, {row("Cobra", "10"), row("Asp", "1 200"), row("Me", "5", true)}), "Cobra 10")
        << "a board smaller than its reward zone: its last rival";
    EXPECT_EQ(targetAfter(200, {row("Me", "5", true)}), "Cobra 10") << "no rival: the target stands";
}

TEST_F(LiveEventsFeatureTest, TheFirstSkinSetOneShortForASecondTryGetsItsProgressBackUnlessItWasWon) {
    // The manager of the launch that runs.
    const auto events = [] { return LiveEventManager::Current; };
    // Used again after the relaunch, when the manager and its active skin must be fetched anew.
    const auto launched = [&] {
        Play("until state onEndMenu");
        ASSERT_TRUE(RunUntil([&] { return events()->ActiveLiveEvent() && events()->ActiveSkin(); }));
    };
    launched();
    const int id = events()->ActiveSkin()->ID;
    // Reads the player's saved record rather than the skin object, with 0 where there is no record
    // yet. The checks below compare both, as the two must agree.
    const auto progress = [id] {
        const auto record = player::LocalUser::GetSkinUserInfo(id);
        return record ? record->UnlockConditionUserInfo.CurrentValue : 0;
    };
    // Sets the skin to one below its goal. The second call must not take that raised value for the
    // player's real progress, or closing the offer would give back the goal minus one.
    const auto arm = [&] {
        const skins::SkinPtr first = events()->ActiveSkin();
        // As the offer shows, and again as its game starts.
        events()->TrySetupFirstSkinCondition(LastChanceStep::Step1, first);
        events()->TrySetupFirstSkinCondition(LastChanceStep::Step1, first);
        RunFrames(2);
        ASSERT_EQ(progress(), first->UnlockConditionRequiredValue() - 1);
    };
    const int before = progress();

    // The offer closed.
    arm();
    // Closing the offer must undo the raised progress in the saved record and in the live skin
    // alike.
    events()->OnLastChanceEnded({});
    RunFrames(2);
    EXPECT_EQ(progress(), before);
    EXPECT_EQ(events()->ActiveSkin()->UnlockConditionCurrentValue(), before);

    // The app closed while the offer was up.
    arm();
    // Launches again without ending the last chance, so the progress must be put back from what
    // was saved, not from the memory of the earlier manager.
    Launch();
    launched();
    EXPECT_EQ(progress(), before);
    EXPECT_EQ(events()->ActiveSkin()->UnlockConditionCurrentValue(), before);

    // Won in the second try: it stays won.
    arm();
    // The skin stands at its goal minus one, so adding 1 wins it. The end that follows must then
    // leave the progress alone.
    events()->ActiveSkin()->CompleteUnlockConditionWithValue(1);
    RunFrames(2);
    events()->OnLastChanceEnded({});
    RunFrames(2);
    EXPECT_TRUE(player::LocalUser::IsSkinUnlocked(id));
}

// A match left on its results is booked at a later launch, where the skin may have gathered more since the death, as
// from another device's matches: a booking that reaches the goal wins the skin, as leaving the results would have.
TEST_F(LiveEventsFeatureTest, AStoredEventScoreThatReachesTheSkinsGoalWinsItOnce) {
    Play("until state onEndMenu");
    const auto& events = LiveEventManager::Current;
    ASSERT_TRUE(RunUntil([&] { return events->ActiveLiveEvent() && events->ActiveSkin(); }));
    const skins::SkinPtr skin = events->ActiveSkin();
    ASSERT_EQ(skin->UnlockType(), skins::UnlockConditionType::EventScoreTotal);
    // From 0, this leaves 31 points to go: a booking of 30 falls one short, and a further 1
    // reaches the goal.
    skin->UnlockCondition()->AddCurrentValue(skin->UnlockConditionRequiredValue() - 31);
    // Applies a stored score as a later launch would, then runs two frames before the unlocks are
    // checked.
    const auto book = [this](const std::shared_ptr<const player::PendingScore>& stored) {
        player::PendingScoreUpdate(stored).TryApplyUpdate();
        RunFrames(2);
    };

    book(player::PendingScoreFactory::TryCreatePendingLiveEventScore(30));
    EXPECT_FALSE(player::LocalUser::IsSkinUnlocked(skin->ID)) << "one short";
    const auto reaching = player::PendingScoreFactory::TryCreatePendingLiveEventScore(1);
    // The same stored score is booked twice. The second booking finds the skin already won and
    // must not list it again as unlocked or newly unlocked.
    for (int booking = 0; booking < 2; ++booking) {
        book(reaching);
        EXPECT_EQ(std::ranges::count(player::LocalUser::UnlockedSkins(), skin->ID), 1) << booking;
        EXPECT_EQ(std::ranges::count(player::LocalUser::NewlyUnlockedSkins(), skin->ID), 1) << booking;
    }
}

TEST_F(LiveEventsFeatureTest, TheLadderTellsTheSkinWorkedForAndTheOneWonLast) {
    Play("until state onEndMenu");
    LiveEventManager& events = *LiveEventManager::Current;
    ASSERT_TRUE(RunUntil([&] { return events.ActiveLiveEvent() && events.ActiveSkin(); }));
    const skins::SkinList ladder = events.ActiveLiveEventSkins();
    ASSERT_GE(ladder.size(), 3U);
    ASSERT_EQ(events.CurrentActiveSkinIndex(), 0);
    EXPECT_EQ(events.GetCurrentLiveEventSkin(), ladder[0]);
    EXPECT_EQ(events.LastUnlockedSkin(), nullptr);
    for (std::size_t won = 0; won < ladder.size(); ++won) {
        // Wins the skins in ladder order, each with its full required value in one step. The
        // cursor is looked at after SetupActiveSkin has run.
        ladder[won]->CompleteUnlockConditionWithValue(ladder[won]->UnlockConditionRequiredValue());
        events.SetupActiveSkin();
        // A won ladder keeps its cursor on its last skin.
        EXPECT_EQ(events.GetCurrentLiveEventSkin(), ladder[std::min(won + 1, ladder.size() - 1)]) << won;
        EXPECT_EQ(events.LastUnlockedSkin(), ladder[won]) << won;
    }
    EXPECT_TRUE(events.AllEventSkinsUnlocked());
}

TEST_F(LiveEventsFeatureTest, ALastChanceLastsItsDaysFromTheEnd) {
    struct Case {
        int days;
        std::int64_t endedAgo;
        bool available;
    };
    // Whole days are counted: one second short of 31 days is still day 30 and within the limit,
    // while 31 days exactly is past it. A limit of 0 is over after a day, and -1 sets no limit,
    // even after 400 days.
    for (const Case& c : {Case{30, 30 * Day + Day - 1, true}, Case{30, 31 * Day, false}, Case{0, Day, false},
                          Case{-1, 400 * Day, true}}) {
        SnakeLiveEvent event;
        // Starting 7 days before the wanted end and lasting 7 days puts the end exactly endedAgo
        // seconds back.
        event.UpdateConfig(*Row(90, -c.endedAgo - 7 * Day, 7 * Day));
        // Set after UpdateConfig, which would otherwise leave the row's own value here.
        event.LastChanceAvailabilityDay = c.days;
        EXPECT_EQ(LiveEventHelper::IsWithinAvailabilityDays(&event), c.available) << c.days << " " << c.endedAgo;
    }
}

TEST_F(LiveEventsFeatureTest, AnEventThatCannotLoadIsNotReadyAndEndsRatherThanShowing) {
    Apply({Row(61, -Day, 7 * Day)});
    EXPECT_FALSE(feature.CurrentEvent()->IsReady());
    // The dates say the event is running, but without a loaded theme it is told to end.
    EXPECT_EQ(feature.GetThemedEventState(), LiveEventState::ShouldEnd);
    feature.StartEvent();
    EXPECT_FALSE(feature.CurrentEvent()->IsActive()) << "only a ready event starts";
}

TEST_F(LiveEventsFeatureTest, ACurrentEventWhoseRetriesAreSpentIsReportedOnceSoThatTheChoiceCanBeMadeAgain) {
    std::vector<int> gaveUp;
    feature.OnLoadingGaveUp.Add([&](const LiveEventsFeature::EventPtr& event) { gaveUp.push_back(event->ID); });
    // A row of no type has nothing to load, so every load of its event fails at once, retries and all.
    Apply({Row(62, -Day, 7 * Day)});
    // A single entry shows that the retries in between are not reported one by one.
    EXPECT_EQ(gaveUp, std::vector{62});

    feature._AutoRefreshOnLoadingFailed = false;
    gaveUp.clear();
    Apply({Row(62, -Day, 7 * Day)});
    EXPECT_EQ(gaveUp, std::vector{62}) << "without retries the first failure is the last";

    // A failure of an event that is no longer current is nobody's to act on.
    const LiveEventsFeature::EventPtr earlier = feature.CurrentEvent();
    // Row 63 runs and is chosen, while the new row 62 ended a day ago.
    Apply({Row(63, -Day, 7 * Day), Row(62, -2 * Day, Day)});
    gaveUp.clear();
    // Called by hand with the earlier event and no retries left, so the one reason to stay silent
    // is that the event is not current.
    feature.OnLiveEventLoadingFailed(earlier, 0);
    EXPECT_TRUE(gaveUp.empty());
}

TEST_F(LiveEventsFeatureTest, ThePhasesFollowTheServersClock) {
    struct Case {
        std::int64_t startsIn, lasts;
        bool ongoing, soon, ended;
    };
    const std::int64_t soon = static_cast<std::int64_t>(app::SharedAppConfig::Tuning().PreEventPopupDaysRequired) * Day;
    // The cases sit on the edges: a start exactly at the limit counts as soon, and one second
    // later does not. With a setting of 3 days the limit is 259200 seconds. The last case began 2
    // days ago and ended a day and a second ago.
    for (const Case& c : {Case{-Day, 2 * Day, true, false, false}, Case{soon, Day, false, true, false},
                          Case{soon + 1, Day, false, false, false}, Case{-2 * Day, Day - 1, false, false, true}}) {
        SnakeLiveEvent event;
        event.UpdateConfig(*Row(70, c.startsIn, c.lasts));
        EXPECT_EQ(event.IsOngoing(), c.ongoing) << c.startsIn;
        EXPECT_EQ(event.IsStartingSoon(), c.soon) << c.startsIn;
        EXPECT_EQ(event.HasEnded(), c.ended) << c.startsIn;
    }
}

TEST(SnakeLiveEventDates, TheDatesReadAsCalendarTimesCountedFromTheEpoch) {
    using namespace std::chrono;
    SnakeLiveEvent event;
    event.StartDate = 1709164800;  // the leap day of 2024, at midnight
    // Seven days from 29 February reach midnight on 7 March, and one second less is 6 March at
    // 23:59:59.
    event.EndDate = event.StartDate + 7 * Day - 1;
    // Rounds down to the day, also before the epoch: -1 falls on 31 December 1969, where cutting
    // towards zero would give 1 January 1970.
    const auto day = [](local_seconds time) { return year_month_day{floor<days>(time)}; };
    EXPECT_EQ(day(event.GetStartDateTime()), 2024y / February / 29d);
    EXPECT_EQ(day(event.GetEndDateTime()), 2024y / March / 6d);
    EXPECT_EQ(event.GetEndDateTime() - floor<days>(event.GetEndDateTime()), hours{23} + minutes{59} + seconds{59});
    EXPECT_EQ(day(BaseLiveEvent::GetEpochOfTimeTick(0)), 1970y / January / 1d);
    EXPECT_EQ(day(BaseLiveEvent::GetEpochOfTimeTick(-1)), 1969y / December / 31d);
}

TEST(SnakeLiveEventRow, MalformedListsAreDroppedWholeAndTheRestIsRead) {
    LiveEventConfig row;
    row.ID = 80;
    row.Skins = "200,201,202";
    // One entry that is no number empties the whole list of ids. The boosts and reminder dates
    // below lose just the entry that cannot be read.
    row.PremiumSkins = "12,x,14";
    row.PelletBoostData = "Speed:5.5:1,Warp:2:0";
    row.LeaderboardData = "BracketsAPI:200";
    row.EventSkinReminderNotificationDates = "100,soon,300";
    row.LoggingAttributeValue = "frost_80";
    SnakeLiveEvent event;
    event.UpdateConfig(row);
    EXPECT_EQ(event.SkinIDs, (std::vector<int>{200, 201, 202}));
    EXPECT_TRUE(event.PremiumSkinIDs.empty()) << "half a list would hand out the wrong skins";
    ASSERT_EQ(event.PelletBoosts.size(), 1u);
    EXPECT_EQ(event.PelletBoosts[0]->BoostType, game::BoostType::Speed);
    EXPECT_FLOAT_EQ(event.PelletBoosts[0]->Duration, 5.5f);
    EXPECT_EQ(event.LeaderboardType, EventLeaderboardType::BracketsAPI);
    EXPECT_EQ(event.LeaderboardRequiredValue, 200);
    EXPECT_EQ(event.EventSkinReminderLocalNotificationDates, (std::vector<std::int64_t>{100, 300}));
    EXPECT_EQ(event.LoggingID, "frost_80");

    row.LeaderboardData = "Brackets:many";
    row.Skins = "-";
    // Updates the same event again, so what the first row set must not linger: the board of 200
    // and the three skins have to go.
    event.UpdateConfig(row);
    EXPECT_EQ(event.LeaderboardType, EventLeaderboardType::Disabled) << "a board that cannot be read is none";
    EXPECT_TRUE(event.SkinIDs.empty());
    // Neither row names a boss skin or a number of last chance days, so these are the values an
    // event gets by default.
    EXPECT_EQ(event.BossSkinID, -1);
    EXPECT_EQ(event.LastChanceAvailabilityDay, 30);
}

}  // namespace
}  // namespace liveevents
