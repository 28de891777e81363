/*
 * Checks what the live event manager answers while no event runs, and when a single event counts
 * as ready. The fixture loads the event and leaderboard services on top of the skins game, with
 * nothing on offer, so the manager has to fall back on its defaults. The later tests build events
 * of their own and ask about those, or load them directly.
 */
#include "app/config/live_event_rows.h"
#include "game/match/game_state.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/content/runtime_assets.h"
#include "liveevents/events/live_event_manager.h"
#include "skins/skins_test.h"

namespace liveevents {
namespace {

using game::GameType;

/// The shipped catalogue, and no event or board on offer.
class BetweenEvents : public test::SkinsTest {
protected:
    void SetUp() override {
        Launch();
        LoadObjects(R"(<object template="liveevents/services"/>
                       <object template="leaderboards/services"/>)");
        RunFrames();
    }

    static const LiveEventManager& Events() { return *LiveEventManager::Current; }
};

TEST_F(BetweenEvents, NothingRunsAndNothingIsDue) {
    EXPECT_FALSE(Events().IsEventActive());
    EXPECT_EQ(Events().ActiveLiveEvent(), nullptr);
    EXPECT_EQ(Events().NextPreEventSnakeLiveEvent(), nullptr);
    EXPECT_EQ(Events().CurrentActiveSkinIndex(), -1);
    EXPECT_FALSE(Events().AllEventSkinsUnlocked());
    // With no event to pick from, the caller still gets a skin it can use.
    EXPECT_EQ(Events().GetRandomCurrentEventSkinID(), Sprout);
    EXPECT_FALSE(leaderboards::EventLeaderboardManager::ShouldEnableEventLeaderboardUI());
}

TEST_F(BetweenEvents, ABoardGameCountsForNoEventEvenWhenBoardsAreToShareProgress) {
    UpdateConfig(R"({"GameConfig": {"ShareProgressLeaderboardToNormalEvent": true}})");
    // Makes sure that the setting has arrived; otherwise the false below could simply mean that it
    // was off.
    ASSERT_TRUE(app::SharedAppConfig::Tuning().ShareProgressLeaderboardToNormalEvent);
    EXPECT_FALSE(Events().ShouldProgressEventTasksWithGameType(GameType::Leaderboard));
    // Event games count by their type alone, even though no event is active here.
    EXPECT_TRUE(Events().ShouldProgressEventTasksWithGameType(GameType::Event));
    EXPECT_FALSE(Events().ShouldProgressEventTasksWithGameType(GameType::Normal));
}

TEST_F(BetweenEvents, AnEventIsReadyOnceItsSkinPackIs) {
    EXPECT_FALSE(Events().IsLiveEventReady(nullptr));
    SnakeLiveEvent event;
    event.SkinPackID = 0;  // built in
    EXPECT_TRUE(Events().IsLiveEventReady(&event));
    event.SkinPackID = 77;  // not configured
    EXPECT_FALSE(Events().IsLiveEventReady(&event));
}

TEST_F(BetweenEvents, EveryCallerOfALoadHearsItsOutcome) {
    const auto event = std::make_shared<SnakeLiveEvent>();
    app::LiveEventConfig row;
    row.ID = 9;
    row.AssetBundleType = static_cast<int>(AssetBundleType::LocalAssetBundle);
    // The bundle has no file, so the load fails, and both callers must hear false rather than
    // nothing.
    row.AssetBundle = "absent.zip";
    event->UpdateConfig(row);
    std::vector<std::string> heard;
    event->Load([&](bool isReady) { heard.push_back(fmt::format("first {}", isReady)); });
    ASSERT_TRUE(event->IsLoading());
    // Called while the first load is under way, it joins that load and is answered after the first
    // caller. RemoteSkinAsset, by contrast, turns such a call down at once.
    event->Load([&](bool isReady) { heard.push_back(fmt::format("second {}", isReady)); });
    event->LoadPreviousEvent([&] { heard.emplace_back("previous"); });
    ASSERT_TRUE(RunUntil([&] { return !event->IsLoading(); }));
    RunFrames();
    EXPECT_THAT(heard, testing::ElementsAre("first false", "second false", "previous"));
}

}  // namespace
}  // namespace liveevents
