#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/net/service.h"
#include "engine/base/event.h"
#include "leaderboards/event/server_event_manager.h"
#include "leaderboards/global_leaderboard_object.h"

namespace leaderboards {

/// The calls of the event boards, as an asset.
class EventLeaderboardServices : public engine::AssetObject {
public:
    Ref<app::Service> RegisterEventService;
    Ref<app::Service> GetEventsAndRewardsService;
    Ref<app::Service> SubmitScoreService;
    Ref<app::Service> GetEventScoresService;
    Ref<app::Service> ClaimRewardService;
    Ref<app::Service> GetEventScoresByUserIDService;
    Ref<app::Service> GetEventBracketsAndRewardsService;
    Ref<app::Service> SubmitBracketScoreService;
    Ref<app::Service> ClaimBracketRewardService;

private:
    DESCRIBE(EventLeaderboardServices, (engine::AssetObject), RegisterEventService, GetEventsAndRewardsService,
             SubmitScoreService, GetEventScoresService, ClaimRewardService, GetEventScoresByUserIDService,
             GetEventBracketsAndRewardsService, SubmitBracketScoreService, ClaimBracketRewardService)
};

/// The client of the event boards: it knows the board of the running event, keeps the player's bracket for a while,
/// and keeps the points that the back end has yet to take in the profile. The board's manager makes the one client,
/// once. Main thread.
class EventLeaderboard {
public:
    engine::Event<const std::vector<GlobalLeaderboardObject>&> OnLeaderboardFetched;
    engine::Event<const std::string&> OnLeaderboardFetchFailed;
    engine::Event<> OnEventsAndRewardsFetched;
    engine::Event<const std::string&> OnClaimRewardFetched;
    /// With the event's key and whether the player is to be told.
    engine::Event<const std::string&, bool> OnClaimRewardFetchFailed;

    explicit EventLeaderboard(const EventLeaderboardServices* services);
    ~EventLeaderboard();
    EventLeaderboard(const EventLeaderboard&) = delete;
    EventLeaderboard& operator=(const EventLeaderboard&) = delete;

    bool HasEventsAndRewardsFetched() const { return _EventsAndRewardsFetched; }
    /// Takes effect once the events are known. Another event than before drops the bracket kept for the last one.
    void SetActiveEvent(const std::string& eventKey);
    ServerEventPtr ActiveServerEvent() const;
    /// As a profile switch needs: nothing is known, nothing is kept.
    void ClearCachedValues();

    /// With a login, the events come from the configuration; every call then announces them.
    void GetEventBracketsAndRewards();
    /// The player's bracket in the active event, from the server unless a recent one is kept.
    void GetScoresByUserId();
    /// Books the points for the active event's board. With 0 it sends what the back end has yet to take, or with
    /// nothing waiting a submission of no points, which joins the bracket.
    void SubmitBracketScore(int score);
    /// Sends what the back end has yet to take, the oldest first and one submission at a time.
    void FlushBracketPoints();
    /// Keeps the points for that event's board in the profile as a submission of their own, and sends what the back
    /// end has yet to take, one submission at a time. `gameStart` is when their game began, 0 when not known.
    void BookBracketPoints(const std::string& eventKey, int points, std::int64_t gameStart);
    /// The player's rank in that event's bracket: a number, "200+", or "error" when it could not be had.
    void GetPlayerBracketedRank(const std::string& eventKey, std::function<void(const std::string&)> completion);
    /// False when it cannot be sent: no login, or the events are not known.
    bool ClaimBracketReward(const std::string& eventKey, const std::string& reward);
    /// Adds the points to the player's row of the kept bracket, and ranks it again.
    void UpdateUserCachedScore(int score);

    // The boards before brackets, which the game no longer drives: one board per event, and events from the server.
    /// Joins the active event's board with no team.
    void RegisterEvent();
    /// The events and their rewards from the server, which replace the table.
    void GetEventsAndRewards();
    /// As SubmitBracketScore, to the plain board.
    void SubmitScore(int score);
    /// The active event's board: every entry with points, ranked by its place.
    void GetScoresByEventId();
    /// As ClaimBracketReward, with the plain claim.
    bool ClaimReward(const std::string& eventKey, const std::string& reward);

private:
    struct Requests;

    bool CanSubmit() const;
    void AddUnsentPoints(int score);
    void OnGetEventsAndRewardsComplete(const core::Json& result);
    void OnGetEventsAndRewardsFailed(const std::string& error);
    void OnRegisterEventComplete();
    void OnRegisterEventFailed(const std::string& error);
    void OnGetScoresByEventIdComplete(const core::JsonList& entries);
    void OnGetScoresByEventIdFailed(const std::string& error);
    void OnGetScoresByUserIdComplete(const std::vector<GlobalLeaderboardObject>& rows);
    void OnGetScoresByUserIdFailed(const std::string& error);
    static int PendingPoints();
    void OnBracketSubmissionComplete(const std::vector<GlobalLeaderboardObject>& rows, const std::string& id);
    void OnBracketSubmissionFailed(const std::string& error, std::int64_t code, const std::string& id);
    void OnSubmitScoreComplete(const std::vector<GlobalLeaderboardObject>& rows, int sentPoints);
    void OnSubmitScoreFailed(const std::string& error);
    void OnClaimRewardComplete(const std::string& eventKey);
    /// The error text stays here: the player is told of the event alone.
    void OnClaimRewardFailed(const std::string& error, const std::string& eventKey, bool shouldShowPopup);
    void ShowRows(const std::vector<GlobalLeaderboardObject>& rows);

    std::unique_ptr<Requests> _requests;
    std::string _ServerEventKey;
    /// The event of the submission under way, whose reply shows only when it is the active one.
    std::string _SubmittingEventKey;
    bool _EventsAndRewardsFetched = false;
    bool _ScoresByUserIdFetched = false;
    bool _IsSubmitting = false;
    std::int64_t _LastScoresFetchedTime = -1;
    std::vector<GlobalLeaderboardObject> _CachedScores;
};

/// The bracketed kind of event board, as the board's manager drives it.
class BracketsEventLeaderboard {
public:
    explicit BracketsEventLeaderboard(EventLeaderboard& client) : _client(client) {}

    bool ClaimReward(const std::string& eventKey) { return _client.ClaimBracketReward(eventKey, "success"); }
    void GetEventsAndRewards() { _client.GetEventBracketsAndRewards(); }
    void GetScoresForEvent() { _client.GetScoresByUserId(); }
    /// Records the event in the profile, starts its score afresh, and asks for the bracket.
    void RegisterEvent(const std::string& eventKey);
    void SubmitScore(int score) { _client.SubmitBracketScore(score); }
    std::string GetRewardString(const std::string& eventKey) const;
    /// 200 for an event without reward tiers.
    int GetRewardInt(const std::string& eventKey) const;

private:
    EventLeaderboard& _client;
};

}  // namespace leaderboards
