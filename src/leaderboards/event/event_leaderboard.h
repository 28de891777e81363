#pragma once

#include <cstdint>
#include <functional>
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
    Ref<app::Service> GetEventScoresByUserIDService;
    Ref<app::Service> SubmitBracketScoreService;
    Ref<app::Service> ClaimBracketRewardService;

private:
    DESCRIBE(EventLeaderboardServices, (engine::AssetObject), GetEventScoresByUserIDService, SubmitBracketScoreService,
             ClaimBracketRewardService)
};

/// The client of the event boards: it knows the board of the running event, keeps the player's bracket for a while,
/// and keeps the points that the back end has yet to take in the profile. Main thread.
class EventLeaderboard {
public:
    static inline engine::Event<const std::vector<GlobalLeaderboardObject>&> OnLeaderboardFetched;
    static inline engine::Event<const std::string&> OnLeaderboardFetchFailed;
    static inline engine::Event<> OnEventsAndRewardsFetched;
    static inline engine::Event<const std::string&> OnClaimRewardFetched;
    /// With the event's key and whether the player is to be told.
    static inline engine::Event<const std::string&, bool> OnClaimRewardFetchFailed;

    static void Init(const EventLeaderboardServices* services);
    static bool HasEventsAndRewardsFetched() { return _EventsAndRewardsFetched; }
    /// Takes effect once the events are known. Another event than before drops the bracket kept for the last one.
    static void SetActiveEvent(const std::string& eventKey);
    static const ServerEvent* ActiveServerEvent();
    /// As a profile switch needs: nothing is known, nothing is kept.
    static void ClearCachedValues();

    /// With a login, the events come from the configuration; every call then announces them.
    static void GetEventBracketsAndRewards();
    /// The player's bracket in the active event, from the server unless a recent one is kept.
    static void GetScoresByUserId();
    /// Adds the points to the profile and sends all that the back end has yet to take, one submission at a time.
    static void SubmitBracketScore(int score);
    /// The player's rank in that event's bracket: a number, "200+", or "error" when it could not be had.
    static void GetPlayerBracketedRank(const std::string& eventKey, std::function<void(const std::string&)> completion);
    /// False when it cannot be sent: no login, or the events are not known.
    static bool ClaimBracketReward(const std::string& eventKey, const std::string& reward);
    /// Adds the points to the player's row of the kept bracket, and ranks it again.
    static void UpdateUserCachedScore(int score);

private:
    static void OnGetScoresByUserIdComplete(const std::vector<GlobalLeaderboardObject>& rows);
    static void OnGetScoresByUserIdFailed(const std::string& error);
    static void OnSubmitScoreComplete(const std::vector<GlobalLeaderboardObject>& rows, int sentPoints);
    static void OnSubmitScoreFailed(const std::string& error, int sentPoints);

    static inline std::string _ServerEventKey;
    static inline bool _EventsAndRewardsFetched = false;
    static inline bool _ScoresByUserIdFetched = false;
    static inline bool _IsSubmitting = false;
    static inline std::int64_t _LastScoresFetchedTime = -1;
    static inline std::vector<GlobalLeaderboardObject> _CachedScores;
};

/// The bracketed kind of event board, as the board's manager drives it.
class BracketsEventLeaderboard {
public:
    bool ClaimReward(const std::string& eventKey) { return EventLeaderboard::ClaimBracketReward(eventKey, "success"); }
    void GetEventsAndRewards() { EventLeaderboard::GetEventBracketsAndRewards(); }
    void GetScoresForEvent() { EventLeaderboard::GetScoresByUserId(); }
    /// Records the event in the profile, starts its score afresh, and asks for the bracket.
    void RegisterEvent(const std::string& eventKey);
    void SubmitScore(int score) { EventLeaderboard::SubmitBracketScore(score); }
    std::string GetRewardString(const std::string& eventKey) const;
    /// 200 for an event without reward tiers.
    int GetRewardInt(const std::string& eventKey) const;
};

}  // namespace leaderboards
