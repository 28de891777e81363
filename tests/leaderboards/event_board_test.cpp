/*
 * Plays the event leaderboard's client against a local back end, from submitting points to
 * claiming rewards and telling the outcome. Points are first booked in the player's profile, then
 * sent as submissions that stay pending until they are answered, and the replies arrive through
 * the board's events. The main fixture collects those replies in answers and failures, so a test
 * makes a call, runs the game until a reply is there and then compares rows and profile. Several
 * tests cut in between call and reply, by stopping the back end, clearing the board or switching
 * profile, to show that no points are lost or counted twice.
 */
#include "app/auth/user_identity.h"
#include "app/context/application_info.h"
#include "backend/services/event_calendar.h"
#include "backend/storage/database.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "game/match/core_game_controller.h"
#include "leaderboards/event/event_leaderboard.h"
#include "leaderboards/event/event_leaderboard_plain_requests.h"
#include "leaderboards/event/event_leaderboard_requests.h"
#include "leaderboards/event/server_event_manager.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "leaderboards/global/leaderboard_requests.h"
#include "liveevents/events/live_event_manager.h"
#include "player/pending/pending_metric_update.h"
#include "player/profile/local_user.h"
#include "sdk/identity/halvane_sdk_cache.h"
#include "skins/catalogue/skin_controller.h"
#include "support/game_test.h"
#include "ui/menus/leaderboards/event_leaderboard_completion_popups.h"

namespace leaderboards {
namespace {

using player::LocalUser;

/// The whole game signed in to its local back end, whose calendar runs an event with a board.
class EventBoardGame : public test::GameTest {
protected:
    void SetUp() override {
        LaunchToMenu();
        // The calendar is worked out from the same start time as the game's, so these three ids
        // are the ones that the back end knows. The board takes them as text keys.
        const auto calendar = backend::EventCalendarAt(StartTime, 0);
        current = std::to_string(calendar.current.id);
        next = std::to_string(calendar.next.id);
        previous = std::to_string(calendar.previous.id);
        // The address of answers serves only as the key under which both handlers are registered,
        // so that TearDown can remove them by it.
        Board().OnLeaderboardFetched.Add(&answers, [this](const auto& rows) { answers.push_back(rows); });
        Board().OnLeaderboardFetchFailed.Add(&answers, [this](const std::string& error) { failures.push_back(error); });
        Board().GetEventBracketsAndRewards();
        Board().SetActiveEvent(current);
        // The game joins the running event's board on its own and fetches it once; the tests' answers come after.
        ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
        answers.clear();
    }
    void TearDown() override {
        // The handlers capture the fixture, so they are taken off the board before the base class
        // ends the game.
        Board().OnLeaderboardFetched.RemoveAll(&answers);
        Board().OnLeaderboardFetchFailed.RemoveAll(&answers);
        GameTest::TearDown();
    }

    static EventLeaderboard& Board() { return *EventLeaderboardManager::current->Client(); }

    std::string RankIn(const std::string& key) {
        std::optional<std::string> rank;
        // The answer comes through a callback, so the game is run until it has been called. An
        // empty string means that no answer came in time, which differs from the board's own
        // "error".
        Board().GetPlayerBracketedRank(key, [&](const std::string& answer) { rank = answer; });
        EXPECT_TRUE(RunUntil([&] { return rank.has_value(); }));
        return rank.value_or("");
    }

    // The pointer leads into the vector passed in and holds only as long as that vector is left
    // unchanged. It is null when no row is the player's.
    static const GlobalLeaderboardObject* Own(const std::vector<GlobalLeaderboardObject>& rows) {
        const auto own = std::ranges::find(rows, true, &GlobalLeaderboardObject::isPlayer);
        return own == rows.end() ? nullptr : &*own;
    }

    std::string current, next, previous;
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
    // The first 30 points are already on their way, so these 12 only join the total of 42. The
    // reply takes off the 30 that were sent, and 12 stay unsent.
    Board().SubmitBracketScore(12);
    EXPECT_EQ(LocalUser::EventLeaderboardScoreTotal(), 42);
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    EXPECT_EQ(LocalUser::EventLeaderboardFailedToSubmitScore(), 12);
    EXPECT_EQ(LocalUser::LastRegisteredEventKey(), current);
    EXPECT_GT(answers.back().size(), 200u);
    ASSERT_TRUE(Own(answers.back()));
    EXPECT_EQ(Own(answers.back())->score, "30");

    // Submitting zero adds no points but sends what is waiting, here the 12, which brings the
    // board to 42. Other tests use the same call to trigger a resend.
    Board().SubmitBracketScore(0);
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(LocalUser::EventLeaderboardFailedToSubmitScore(), 0);
    EXPECT_EQ(Own(answers.back())->score, "42");
    EXPECT_EQ(RankIn(current), Own(answers.back())->rank);
}

// As an earlier run, killed before its results were left, stored them.
TEST_F(EventBoardGame, PointsThatARunLeftPendingGoToTheBoardOfTheirOwnEvent) {
    // Builds an update from its stored form, as a restart would. The result is null when there are
    // no points to book.
    const auto stored = [](const std::string& key, int points) {
        return player::IPendingMetricUpdate::FromJson(
            core::JsonMap{{"Kind", "PendingEventBoardScoreUpdate"}, {"EventKey", key}, {"Score", points}});
    };
    EXPECT_FALSE(stored(current, 0)) << "no points, nothing to book";
    const auto own = stored(current, 25), ended = stored(previous, 40);
    ASSERT_TRUE(own && ended);
    // Both updates count as applied, but each keeps its own event key: the running event's 25
    // enter the total, and the ended event's 40 only become a submission to the older board.
    for (const auto& update : {own, ended}) {
        update->TryApplyUpdate();
        EXPECT_TRUE(update->IsApplied());
    }
    EXPECT_EQ(LocalUser::EventLeaderboardScoreTotal(), 25) << "the ended event's points are not this board's";
    // The ended event's board is past its grace and refuses them, so they are let go.
    ASSERT_TRUE(RunUntil([&] { return LocalUser::EventLeaderboardPendingSubmissions().empty(); }));
    EXPECT_EQ(LocalUser::EventLeaderboardFailedToSubmitScore(), 0);
    ASSERT_TRUE(!answers.empty() && Own(answers.back()));
    EXPECT_EQ(Own(answers.back())->score, "25");
}

// A reply that never comes leaves the submission pending under its id, and sending it again counts it once.
TEST_F(EventBoardGame, ASubmissionWhoseReplyIsLostIsSentAgainAndCountsOnce) {
    Board().SubmitBracketScore(13);
    ASSERT_EQ(LocalUser::EventLeaderboardPendingSubmissions().size(), 1u);
    const std::string id = LocalUser::EventLeaderboardPendingSubmissions().front().Id;
    // The first submission is still unanswered, so this must not create a second one.
    Board().SubmitBracketScore(0);
    // Clearing the board makes it ignore the reply under way. The profile is untouched, so the
    // submission stays there with the id it had.
    Board().ClearCachedValues();
    RunSeconds(1);
    ASSERT_TRUE(answers.empty()) << "the reply was dropped";
    ASSERT_EQ(LocalUser::EventLeaderboardPendingSubmissions().size(), 1u);
    EXPECT_EQ(LocalUser::EventLeaderboardPendingSubmissions().front().Id, id);

    // The cleared board has to fetch its events again before it can send. The resent submission
    // carries the old id, so the score ends at 13 and not at 26.
    Board().GetEventBracketsAndRewards();
    Board().SubmitBracketScore(0);
    ASSERT_TRUE(RunUntil([&] { return LocalUser::EventLeaderboardPendingSubmissions().empty(); }));
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    ASSERT_TRUE(Own(answers.back()));
    EXPECT_EQ(Own(answers.back())->score, "13");
    EXPECT_EQ(LocalUser::EventLeaderboardFailedToSubmitScore(), 0);
}

// A damaged profile may hold submissions that the back end refuses as wrong in themselves. Each is let go, so that
// the points behind it are sent; a failure that may pass on a later try keeps them all.
TEST_F(EventBoardGame, ASubmissionTheBoardNeverTakesGivesWayToThePointsBehindIt) {
    program->Backend().Stop();
    LocalUser::Update([&] {
        // One entry has twenty million points and the other an id of 65 characters. Both are put
        // in before the 9 good points, which therefore have to wait behind them.
        LocalUser::AddEventLeaderboardPendingSubmission({"over-the-bound", current, 20'000'000, 0});
        LocalUser::AddEventLeaderboardPendingSubmission({std::string(65, 'x'), current, 4, 0});
    });
    Board().SubmitBracketScore(9);
    RunSeconds(2);
    // The three are the two damaged entries and the new 9. Without an answer from the back end,
    // none of them may be given up.
    EXPECT_EQ(LocalUser::EventLeaderboardPendingSubmissions().size(), 3u) << "the back end could not be reached";

    ASSERT_TRUE(program->Backend().Restart());
    Board().SubmitBracketScore(0);
    ASSERT_TRUE(RunUntil([&] { return LocalUser::EventLeaderboardPendingSubmissions().empty(); }));
    ASSERT_TRUE(!answers.empty() && Own(answers.back()));
    // Neither damaged entry was counted, as the 4 points of the second would have made it 13.
    EXPECT_EQ(Own(answers.back())->score, "9");
    EXPECT_EQ(LocalUser::EventLeaderboardFailedToSubmitScore(), 0);
}

// A board full of other recent players' entries takes no one new; the points wait in the profile until there is room.
TEST_F(EventBoardGame, PointsThatAFullBoardRefusesWaitForRoom) {
    // The test opens the back end's own database file, because no call of the game could fill a
    // board with other players' entries.
    backend::Database database(dataFolder / "backend" / "backend.db");
    database.Execute("DELETE FROM bracket_members");
    database.Execute(
        "INSERT INTO accounts (app, udid, password_hash, name, global_data, created, seen) "
        "VALUES ('a', 'other', '', '', '', ?1, ?1)",
        {StartTime});
    // Its entry on another board takes the table to its bound to the byte.
    const std::int64_t name = (std::int64_t{128} << 20) - 48 - std::ssize(next);
    database.Execute(
        "INSERT INTO bracket_members (event, account, bracket, score, skin, name, uid) "
        "SELECT ?1, id, 0, 1, 0, substr(hex(zeroblob(?2)), 1, ?2), '' FROM accounts WHERE udid = 'other'",
        {next, name});
    Board().SubmitBracketScore(9);
    RunSeconds(2);
    ASSERT_EQ(LocalUser::EventLeaderboardPendingSubmissions().size(), 1u);
    // The refusal must leave no partly made entry for the running event.
    EXPECT_TRUE(database.Query("SELECT 1 FROM bracket_members WHERE event = ?", {current}).empty());

    // Emptying the table makes room, and submitting zero then sends the points that were waiting.
    database.Execute("DELETE FROM bracket_members");
    Board().SubmitBracketScore(0);
    ASSERT_TRUE(RunUntil([&] { return LocalUser::EventLeaderboardPendingSubmissions().empty(); }));
    ASSERT_TRUE(!answers.empty() && Own(answers.back()));
    EXPECT_EQ(Own(answers.back())->score, "9");
}

// The cloud's copy of the profile still holds a submission that was answered since. Merged back after the back end
// has taken more others than it remembers, that submission would count twice if it were sent again.
TEST_F(EventBoardGame, AMergeWithAnOlderCopyNeverSendsAnAnsweredSubmissionAgain) {
    Board().SubmitBracketScore(13);
    // What the cloud save would have been given then.
    const player::User older = LocalUser::DecodeUser(LocalUser::GetUserSaveData()).value();
    ASSERT_EQ(older.EventLeaderboardPendingSubmissions.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return LocalUser::EventLeaderboardPendingSubmissions().empty(); }));
    constexpr int Later = 65;
    for (int game = 0; game < Later; ++game) Board().SubmitBracketScore(1);
    ASSERT_TRUE(RunUntil([&] { return LocalUser::EventLeaderboardPendingSubmissions().empty(); }));

    // The copy lists the 13 points as pending although they have been answered since, and the
    // merge must not bring them back.
    LocalUser::MergeWithUser(older);
    EXPECT_THAT(LocalUser::EventLeaderboardPendingSubmissions(), testing::IsEmpty());
    EXPECT_EQ(LocalUser::EventLeaderboardFailedToSubmitScore(), 0);
    answers.clear();
    Board().SubmitBracketScore(0);
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    ASSERT_TRUE(Own(answers.back()));
    // The sum is 13 + 65 = 78; counting the old submission again would make it 91.
    EXPECT_EQ(Own(answers.back())->score, std::to_string(13 + Later));
}

TEST_F(EventBoardGame, AKeptBracketServesForAWhileButNotForAnotherEvent) {
    Board().SubmitBracketScore(5);
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    Board().GetScoresByUserId();
    // This fetch goes to the back end and fills the kept bracket, which the next call can then
    // use.
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    answers.clear();
    Board().GetScoresByUserId();
    // No frame runs between the call and this check, so the answer can only have come from within
    // the call.
    ASSERT_EQ(answers.size(), 1u) << "from the kept bracket, at once";

    Board().SetActiveEvent(next);
    answers.clear();
    Board().GetScoresByUserId();
    // The kept bracket belongs to the event before, so nothing may be answered until the new
    // event's own reply is there.
    EXPECT_TRUE(answers.empty());
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    ASSERT_EQ(answers.back().size(), 1u) << "the stand-in row of a player who has not joined";
    EXPECT_EQ(answers.back().front().rank, "200+");
}

TEST_F(EventBoardGame, ARankThatCannotBeHadIsAnErrorAndNeverALoss) {
    // An event that the player has not joined has the rank "200+", while an unknown key gives
    // "error". The two must stay apart, or a failed request would read as a place outside the
    // reward zone.
    EXPECT_EQ(RankIn(next), "200+");
    EXPECT_EQ(RankIn("12345"), "error");
}

/// Whatever was under way when the profile changed, the board sends and fetches again, for whichever profile is back.
TEST_F(EventBoardGame, RepliesDroppedForAnotherProfileLeaveNoCallUnderWay) {
    const std::string player = app::ApplicationInfo::Udid();
    // Puts another id in the preferences, refreshes the identity and lets a second pass, so that
    // replies under way arrive while the wrong profile is active. The player's own id is put back
    // afterwards.
    const auto replyInAnotherProfile = [&] {
        engine::Preferences::SetString(sdk::HalvanePrefsConstants::HALVANE_UDID, "someone else");
        app::UserIdentity::RefreshUdid();
        RunSeconds(1);
        engine::Preferences::SetString(sdk::HalvanePrefsConstants::HALVANE_UDID, player);
        app::UserIdentity::RefreshUdid();
    };
    std::vector<std::string> ranks;

    Board().SubmitBracketScore(30);
    Board().GetPlayerBracketedRank(current, [&](const std::string& rank) { ranks.push_back(rank); });
    replyInAnotherProfile();
    EXPECT_THAT(answers, testing::IsEmpty());
    // The rank's caller is told "error" and not left waiting, even though the reply itself was
    // dropped.
    EXPECT_THAT(ranks, testing::ElementsAre("error")) << "every caller hears back";
    Board().SubmitBracketScore(0);
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); })) << "the submission was still taken for under way";
    EXPECT_EQ(LocalUser::EventLeaderboardFailedToSubmitScore(), 0);

    Board().SetActiveEvent(next);
    answers.clear();
    Board().GetScoresByUserId();
    replyInAnotherProfile();
    // The fetch above lost its reply to the other profile. This one is sent only if the board no
    // longer takes that call for open.
    Board().GetScoresByUserId();
    EXPECT_TRUE(RunUntil([&] { return !answers.empty(); })) << "the fetch was still taken for under way";

    // A switch clears the board, and with it the fetch that the profile before had under way: the next event's stand-in
    // row must not stand for the running event's bracket.
    Board().SetActiveEvent(current);
    Board().SetActiveEvent(next);
    Board().GetScoresByUserId();
    // Clears the board while the next event's fetch is still open, so its reply may arrive after
    // the running event's fetch has been sent.
    Board().ClearCachedValues();
    answers.clear();
    Board().GetEventBracketsAndRewards();
    Board().SetActiveEvent(current);
    Board().GetScoresByUserId();
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    RunSeconds(1);
    EXPECT_GT(answers.back().size(), 1u) << "the fetch before the switch was still taken for under way";
}

TEST_F(EventBoardGame, AClaimWhileTheEventRunsIsRefusedQuietly) {
    std::vector<std::pair<std::string, bool>> refused;
    Board().OnClaimRewardFetchFailed.Add(&refused,
                                         [&](const std::string& key, bool tell) { refused.emplace_back(key, tell); });
    Board().SubmitBracketScore(5);
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    // True only says that the claim was sent. The refusal arrives later through the event, here
    // with false as its second value.
    EXPECT_TRUE(Board().ClaimBracketReward(current, "success"));
    EXPECT_TRUE(RunUntil([&] { return !refused.empty(); }));
    // The handler refers to a local vector, so it must be gone before the test returns.
    Board().OnClaimRewardFetchFailed.RemoveAll(&refused);
    ASSERT_EQ(refused.size(), 1u);
    EXPECT_EQ(refused.front(), std::pair(current, false));
}

TEST_F(EventBoardGame, TheBoardWithoutBracketsJoinsTakesPointsAndAnswersTheEventsBoard) {
    EventLeaderboard& board = Board();
    // Sets 9 points beforehand, so that a total of zero can only come from joining and not from a
    // profile that was empty anyway.
    LocalUser::Update([] { LocalUser::SetEventLeaderboardScoreTotal(9); });
    board.RegisterEvent();
    ASSERT_TRUE(RunUntil([&] { return LocalUser::EventLeaderboardScoreTotal() == 0; })) << "joined afresh";

    board.SubmitScore(40);
    // As with brackets, one submission is under way at a time: 40 is sent, 2 waits, and the later
    // zero brings the board to 42.
    board.SubmitScore(2);
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    ASSERT_EQ(answers.back().size(), 1u) << "the plain board has no rivals";
    EXPECT_TRUE(answers.back().front().isPlayer);
    EXPECT_EQ(answers.back().front().score, "40");
    EXPECT_EQ(LocalUser::EventLeaderboardFailedToSubmitScore(), 2);
    board.SubmitScore(0);
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
    ASSERT_EQ(answers.back().size(), 1u) << "a later reply's rows stand alone";
    EXPECT_EQ(answers.back().front().score, "42");

    board.GetScoresByEventId();
    ASSERT_TRUE(RunUntil([&] { return answers.size() == 3; }));
    ASSERT_EQ(answers.back().size(), 1u);
    EXPECT_EQ(answers.back().front().rank, "1");
    EXPECT_EQ(answers.back().front().score, "42");

    std::vector<std::pair<std::string, bool>> refused;
    board.OnClaimRewardFetchFailed.Add(&refused,
                                       [&](const std::string& key, bool tell) { refused.emplace_back(key, tell); });
    EXPECT_TRUE(board.ClaimReward(current, "success"));
    ASSERT_TRUE(RunUntil([&] { return !refused.empty(); }));
    board.OnClaimRewardFetchFailed.RemoveAll(&refused);
    // The claim without brackets is refused with true, where the bracketed one gives false for the
    // same running event.
    EXPECT_EQ(refused.front(), std::pair(current, true)) << "a running event's reward is not yet to be had";
}

TEST_F(EventBoardGame, TheServersListOfEventsReplacesTheTable) {
    Board().SubmitScore(25);
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    // Keeps a share in the old entry, so that it can be compared after the fetched list has taken
    // the table's place.
    const ServerEventPtr before = Board().ActiveServerEvent();
    ASSERT_TRUE(before);
    int announced = 0;
    Board().OnEventsAndRewardsFetched.Add(&answers, [&] { ++announced; });
    Board().GetEventsAndRewards();
    ASSERT_TRUE(RunUntil([&] { return announced == 1; }));
    Board().OnEventsAndRewardsFetched.RemoveAll(&answers);

    const ServerEventPtr event = ServerEventManager::ServerEventWithEventKey(current);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->EventId, std::stoi(current));
    EXPECT_EQ(event->MaxMembers, 500);
    EXPECT_GT(event->StartTimeUnix, 0);
    // Without a duration the event has no span to be running in, even though its start time is
    // known.
    EXPECT_FALSE(event->IsOngoing()) << "the list gives no duration";
    ASSERT_TRUE(event->RewardTierScores);
    ASSERT_EQ(event->RewardTierScores->size(), 1u);
    // The tier's two values agree: 40 percent of 500 members is rank 200.
    EXPECT_EQ(event->RewardTierScores->front().percentile, 40);
    EXPECT_EQ(event->RewardTierScores->front().initialRank, 200);
    ASSERT_TRUE(event->playerScore);
    EXPECT_EQ(event->playerScore->score, "25");
    EXPECT_EQ(event->playerScore->jsonData["uid"].AsText(), app::ApplicationInfo::Udid());
    // The next event is in the list too, but its player score is null because the player never
    // joined it.
    EXPECT_FALSE(ServerEventManager::ServerEventWithEventKey(next)->playerScore) << "not joined";
    EXPECT_NE(event, before);
    EXPECT_EQ(before->EventKey, current) << "an event handed out outlives the table it came from";
    // The old entry still has its duration, so the fetch made new entries and did not overwrite
    // the shared ones.
    EXPECT_GT(before->DurationSeconds, 0);
}

TEST_F(EventBoardGame, TheBracketedListOfEventsIsAskedForOnceAtATime) {
    GetBracketedEventsAndRewardsInternal request(
        &engine::AssetObject::Load<app::Service>("objects/services/event_board_bracket_events"));
    std::vector<core::Json> replies;
    request.Complete.Add([&](const core::Json& result) { replies.push_back(result); });
    EXPECT_TRUE(request.GetEventsAndRewards("global"));
    // False means that a request is already open and no second one was sent. The half second
    // further down gives a wrongly sent one time to show up as a second reply.
    EXPECT_FALSE(request.GetEventsAndRewards("global"));
    ASSERT_TRUE(RunUntil([&] { return !replies.empty(); }));
    RunSeconds(0.5f);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_TRUE(replies.front()[current]["flightsData"].IsMap());
    EXPECT_TRUE(request.GetEventsAndRewards("global")) << "free again once answered";
}

TEST_F(EventBoardGame, AFriendsBestComesInTheBoardsForm) {
    AddScoreInternal add(&engine::AssetObject::Load<app::Service>("objects/services/leaderboard_add_score"));
    bool added = false;
    add.Complete.Add([&](int) { added = true; });
    add.AddScore({.username = "Wren", .score = "321", .tag = {{"skinID", "7"}}});
    ASSERT_TRUE(RunUntil([&] { return added; }));

    GetFBScoresInternal friends(&engine::AssetObject::Load<app::Service>("objects/services/leaderboard_friends"));
    std::optional<core::JsonMap> scores;
    friends.Complete.Add([&](const core::JsonMap& result) { scores = result; });
    // The ids go in one text, separated by commas. The back end knows no "nobody", so only the
    // player's own row comes back.
    friends.RequestForLeaderboard(app::ApplicationInfo::Udid() + ",nobody");
    ASSERT_TRUE(RunUntil([&] { return scores.has_value(); }));
    const core::JsonList& rows = (*scores)["LeaderboardData"].AsList();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front()["name"].AsText(), "Wren");
    EXPECT_EQ(rows.front()["score"].AsText(), "321");
    // The row names the player but does not give away the account's id.
    EXPECT_FALSE(rows.front().AsMap().Contains("uid"));
}

/// The game has queued its loss of the last event's board by now; a reward of an event that the live events no longer
/// know stands before it.
TEST_F(EventBoardGame, ARewardThatCanNoLongerShowGivesWayToTheOnesBehindIt) {
    auto& outcomes = *EventLeaderboardCompletionManager::Current;
    ASSERT_EQ(outcomes.RewardQueue.size(), 1u);
    ASSERT_EQ(outcomes.RewardQueue.front().eventKey, previous);
    // The unknown event is put at the front, where it would block the queue if it were kept. Only
    // the loss behind it may remain.
    outcomes.RewardQueue.insert(outcomes.RewardQueue.begin(), {"99999", true, "3"});
    outcomes.ShowPendingPopups();
    ASSERT_EQ(outcomes.RewardQueue.size(), 1u);
    EXPECT_EQ(outcomes.RewardQueue.front().eventKey, previous);
}

TEST_F(EventBoardGame, ALossIsNotToldOnceItsBossSkinWasWonAfterAll) {
    const auto& outcomes = *EventLeaderboardCompletionManager::Current;
    const int id = std::stoi(previous);
    LocalUser::Update([&] {
        // The event is both the last one played and the last one registered for, which makes its
        // loss worth telling. The assertion below confirms this before the skin is won.
        LocalUser::SetLastPlayedGameEventID(id);
        LocalUser::SetLastRegisteredEventKey(previous);
    });
    ASSERT_TRUE(outcomes.ShouldShowPopup(false, previous));
    const liveevents::SnakeLiveEvent* event = liveevents::LiveEventManager::Current->GetLiveEventWithID(id);
    ASSERT_NE(event, nullptr);
    // As the second try's boss game gives it.
    skins::SkinController::Current->GetSkin(event->BossSkinID)->CompleteUnlockConditionWithValue(900);
    EXPECT_FALSE(outcomes.ShouldShowPopup(false, previous));
}

/// The last event played is also the Last Chance try's, which a player may take without ever having had a place on
/// the event's board: the boss got away, but there is no final rank to tell.
TEST_F(EventBoardGame, APlayerWithoutAPlaceOnTheBoardIsToldNoFinalRank) {
    auto& outcomes = *EventLeaderboardCompletionManager::Current;
    ASSERT_EQ(outcomes.RewardQueue.size(), 1u);
    ASSERT_EQ(outcomes.RewardQueue.front().eventKey, previous);
    ASSERT_EQ(outcomes.RewardQueue.front().rank, "200+");
    LocalUser::Update([id = std::stoi(previous)] {
        // Only the last event played is set here and not the last one registered for, which is how
        // a player without a place on the board looks.
        LocalUser::SetLastPlayedGameEventID(id);
        LocalUser::SetHasCompletedTutorial(true);
    });
    const auto popups = engine::Scenes::FindComponents<ui::EventLeaderboardCompletionUI>(true);
    ASSERT_EQ(popups.size(), 1u);
    ui::EventLeaderboardCompletionUI& popup = *popups.front();

    outcomes.ShowPendingPopups();
    RunSeconds(1);
    ASSERT_EQ(game::CoreGameController::CurrentState(), game::gameState::onEventLeaderboardCompletionPopup);
    EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("got away")));
    EXPECT_THAT(Texts(), testing::Not(testing::Contains(testing::HasSubstr("Final rank"))));

    // A player with a place is told it.
    popup.UpdateUI(false, 4, "250", previous, nullptr, 200);
    RunSeconds(1);
    EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("Final rank")));
    EXPECT_THAT(Texts(), testing::Contains(testing::HasSubstr("250")));
}

TEST_F(EventBoardGame, TheRewardPopupNamesTheBossSkinItGives) {
    const auto popups = engine::Scenes::FindComponents<ui::EventLeaderboardCompletionSuccessPopup>(true);
    ASSERT_EQ(popups.size(), 1u);
    // The popup is filled before the state change that shows it.
    popups.front()->SetupUI(previous, "3");
    game::CoreGameController::current->SetState(game::gameState::onEventLeaderboardCompletionSuccessPopup);
    RunSeconds(1);
    const liveevents::SnakeLiveEvent* event =
        liveevents::LiveEventManager::Current->GetLiveEventWithID(std::stoi(previous));
    ASSERT_NE(event, nullptr);
    // The expected text is looked up through the event's boss skin, so the test does not depend on
    // a particular skin or language.
    EXPECT_THAT(Texts(),
                testing::Contains(skins::SkinController::Current->GetSkin(event->BossSkinID)->LocalizedName()));
}

// Has no SetUp of its own, because the other fixture waits for an answer that cannot come without
// a back end.
class OfflineEventBoard : public test::GameTest {
protected:
    static EventLeaderboard& Board() { return *EventLeaderboardManager::current->Client(); }
};

TEST_F(OfflineEventBoard, KeepsThePointsUnsentWithoutALogin) {
    // The option is set before the launch, so that the game starts without a back end from the
    // outset.
    options.backend = "off";
    LaunchToMenu();
    Board().SubmitBracketScore(7);
    Board().SubmitBracketScore(8);
    RunSeconds(1);
    // Nothing was sent, so nothing is taken off: 7 + 8 = 15 points are unsent, and the total shows
    // the same 15.
    EXPECT_EQ(LocalUser::EventLeaderboardFailedToSubmitScore(), 15);
    EXPECT_EQ(LocalUser::EventLeaderboardScoreTotal(), 15);
    EXPECT_EQ(Probe("rank"), "unset");
}

}  // namespace
}  // namespace leaderboards
