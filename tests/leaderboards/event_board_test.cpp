#include "app/context/application_info.h"
#include "backend/services/event_calendar.h"
#include "leaderboards/event/event_leaderboard.h"
#include "leaderboards/event/event_leaderboard_requests.h"
#include "leaderboards/event/server_event_manager.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "player/profile/local_user.h"
#include "support/game_test.h"

namespace leaderboards {
namespace {

using player::LocalUser;

/// The whole game signed in to its local back end, whose calendar runs an event with a board.
class EventBoardGame : public test::GameTest {
protected:
    void SetUp() override {
        LaunchToMenu();
        const auto calendar = backend::EventCalendarAt(StartTime, 0);
        current = std::to_string(calendar.current.id);
        next = std::to_string(calendar.next.id);
        Board().OnLeaderboardFetched.Add(&answers, [this](const auto& rows) { answers.push_back(rows); });
        Board().OnLeaderboardFetchFailed.Add(&answers, [this](const std::string& error) { failures.push_back(error); });
        Board().GetEventBracketsAndRewards();
        Board().SetActiveEvent(current);
        // The game joins the running event's board on its own and fetches it once; the tests' answers come after.
        ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
        answers.clear();
    }
    void TearDown() override {
        Board().OnLeaderboardFetched.RemoveAll(&answers);
        Board().OnLeaderboardFetchFailed.RemoveAll(&answers);
        GameTest::TearDown();
    }

    static EventLeaderboard& Board() { return *EventLeaderboardManager::current->Client(); }

    std::string RankIn(const std::string& key) {
        std::optional<std::string> rank;
        Board().GetPlayerBracketedRank(key, [&](const std::string& answer) { rank = answer; });
        EXPECT_TRUE(RunUntil([&] { return rank.has_value(); }));
        return rank.value_or("");
    }

    static const GlobalLeaderboardObject* Own(const std::vector<GlobalLeaderboardObject>& rows) {
        const auto own = std::ranges::find(rows, true, &GlobalLeaderboardObject::isPlayer);
        return own == rows.end() ? nullptr : &*own;
    }

    std::string current, next;
    std::vector<std::vector<GlobalLeaderboardObject>> answers;
    std::vector<std::string> failures;
};

TEST_F(EventBoardGame, TheCalendarsEventHasABoardWhoseRewardGoesToTheBest200) {
    const ServerEventPtr event = Board().ActiveServerEvent();
    ASSERT_TRUE(event);
    EXPECT_EQ(event->EventKey, current);
    EXPECT_EQ(event->MaxMembers, 500);
    EXPECT_EQ(BracketsEventLeaderboard(Board()).GetRewardInt(current), 200) << "no board type without the event's row";
}

TEST_F(EventBoardGame, PointsAreSentOnceAtATimeAndOnlyWhatWasSentIsTakenOff) {
    Board().SubmitBracketScore(30);
    Board().SubmitBracketScore(12);
    EXPECT_EQ(LocalUser::EventLeaderboardScoreTotal(), 42);
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(LocalUser::EventLeaderboardFailedToSubmitScore(), 12);
    EXPECT_EQ(LocalUser::LastRegisteredEventKey(), current);
    EXPECT_GT(answers.back().size(), 200u);
    ASSERT_TRUE(Own(answers.back()));
    EXPECT_EQ(Own(answers.back())->score, "30");

    Board().SubmitBracketScore(0);
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(LocalUser::EventLeaderboardFailedToSubmitScore(), 0);
    EXPECT_EQ(Own(answers.back())->score, "42");
    EXPECT_EQ(RankIn(current), Own(answers.back())->rank);
}

TEST_F(EventBoardGame, AKeptBracketServesForAWhileButNotForAnotherEvent) {
    Board().SubmitBracketScore(5);
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    Board().GetScoresByUserId();
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    answers.clear();
    Board().GetScoresByUserId();
    ASSERT_EQ(answers.size(), 1u) << "from the kept bracket, at once";

    Board().SetActiveEvent(next);
    answers.clear();
    Board().GetScoresByUserId();
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    ASSERT_EQ(answers.back().size(), 1u) << "the stand-in row of a player who has not joined";
    EXPECT_EQ(answers.back().front().rank, "200+");
}

TEST_F(EventBoardGame, ARankThatCannotBeHadIsAnErrorAndNeverALoss) {
    EXPECT_EQ(RankIn(next), "200+");
    EXPECT_EQ(RankIn("12345"), "error");
}

TEST_F(EventBoardGame, AClaimWhileTheEventRunsIsRefusedQuietly) {
    std::vector<std::pair<std::string, bool>> refused;
    Board().OnClaimRewardFetchFailed.Add(&refused,
                                         [&](const std::string& key, bool tell) { refused.emplace_back(key, tell); });
    Board().SubmitBracketScore(5);
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    EXPECT_TRUE(Board().ClaimBracketReward(current, "success"));
    EXPECT_TRUE(RunUntil([&] { return !refused.empty(); }));
    Board().OnClaimRewardFetchFailed.RemoveAll(&refused);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused.front(), std::pair(current, false));
}

class OfflineEventBoard : public test::GameTest {
protected:
    static EventLeaderboard& Board() { return *EventLeaderboardManager::current->Client(); }
};

TEST_F(OfflineEventBoard, KeepsThePointsUnsentWithoutALogin) {
    options.backend = "off";
    LaunchToMenu();
    Board().SubmitBracketScore(7);
    Board().SubmitBracketScore(8);
    RunSeconds(1);
    EXPECT_EQ(LocalUser::EventLeaderboardFailedToSubmitScore(), 15);
    EXPECT_EQ(LocalUser::EventLeaderboardScoreTotal(), 15);
    EXPECT_EQ(Probe("rank"), "unset");
}

}  // namespace
}  // namespace leaderboards
