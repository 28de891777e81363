#include "game/match/game_state.h"
#include "leaderboards/event_leaderboard_manager.h"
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
    EXPECT_EQ(Events().GetRandomCurrentEventSkinID(), Sprout);
    EXPECT_FALSE(leaderboards::EventLeaderboardManager::ShouldEnableEventLeaderboardUI());
}

TEST_F(BetweenEvents, ABoardGameCountsForNoEventEvenWhenBoardsAreToShareProgress) {
    UpdateConfig(R"({"GameConfig": {"ShareProgressLeaderboardToNormalEvent": true}})");
    ASSERT_TRUE(app::SharedAppConfig::Tuning().ShareProgressLeaderboardToNormalEvent);
    EXPECT_FALSE(Events().ShouldProgressEventTasksWithGameType(GameType::Leaderboard));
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

}  // namespace
}  // namespace liveevents
