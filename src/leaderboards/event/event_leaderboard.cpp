#include "leaderboards/event/event_leaderboard.h"

#include <memory>

#include "app/auth/access_token.h"
#include "app/config/shared_app_config.h"
#include "app/context/log.h"
#include "app/time/game_time.h"
#include "engine/base/saturating.h"
#include "game/names/name_script.h"
#include "leaderboards/event/event_leaderboard_requests.h"
#include "player/profile/local_user.h"

namespace leaderboards {
namespace {

using player::LocalUser;

constexpr const char* Region = "global";
constexpr int DefaultRewardRank = 200;

std::unique_ptr<GetScoresByUserIdInternal> scoresRequest;
std::unique_ptr<GetPlayerRankByUserIdInternal> rankRequest;
std::unique_ptr<SubmitBracketedScoreInternal> submitRequest;
std::unique_ptr<ClaimBracketedRewardInternal> claimRequest;

bool HasToken() {
    return app::AccessToken::CurrentAccessToken() != nullptr;
}

std::string Flight() {
    return app::SharedAppConfig::Tuning().EventLeaderboardFlightNumber;
}

void HandRowsToNames(const std::vector<GlobalLeaderboardObject>& rows) {
    if (const auto& names = game::nameScript::Current) names->TryToUpdateLeaderboardNames(rows);
}

}  // namespace

void EventLeaderboard::Init(const EventLeaderboardServices* services) {
    scoresRequest = std::make_unique<GetScoresByUserIdInternal>(services ? services->GetEventScoresByUserIDService.Get()
                                                                         : nullptr);
    rankRequest = std::make_unique<GetPlayerRankByUserIdInternal>(
        services ? services->GetEventScoresByUserIDService.Get() : nullptr);
    submitRequest = std::make_unique<SubmitBracketedScoreInternal>(services ? services->SubmitBracketScoreService.Get()
                                                                            : nullptr);
    claimRequest = std::make_unique<ClaimBracketedRewardInternal>(services ? services->ClaimBracketRewardService.Get()
                                                                           : nullptr);
    scoresRequest->Complete.Add(&OnGetScoresByUserIdComplete);
    scoresRequest->Failed.Add(&OnGetScoresByUserIdFailed);
    submitRequest->Complete.Add(&OnSubmitScoreComplete);
    submitRequest->Failed.Add(&OnSubmitScoreFailed);
    claimRequest->Complete.Add([](const std::string& key) { OnClaimRewardFetched.Invoke(key); });
    claimRequest->Failed.Add([](const std::string&, const std::string& key, bool tell) {
        OnClaimRewardFetchFailed.Invoke(key, tell);
    });
    _IsSubmitting = false;
}

void EventLeaderboard::SetActiveEvent(const std::string& eventKey) {
    if (!_EventsAndRewardsFetched) return;
    const std::string key = ServerEventManager::ServerEventWitEventKey(eventKey) ? eventKey : std::string();
    if (key != _ServerEventKey) {
        _CachedScores.clear();
        _ScoresByUserIdFetched = false;
        _LastScoresFetchedTime = -1;
    }
    _ServerEventKey = key;
}

const ServerEvent* EventLeaderboard::ActiveServerEvent() {
    return _ServerEventKey.empty() ? nullptr : ServerEventManager::ServerEventWitEventKey(_ServerEventKey);
}

void EventLeaderboard::ClearCachedValues() {
    _EventsAndRewardsFetched = false;
    _ScoresByUserIdFetched = false;
    _LastScoresFetchedTime = -1;
    _CachedScores.clear();
}

void EventLeaderboard::GetEventBracketsAndRewards() {
    if (!HasToken()) return;
    if (!_EventsAndRewardsFetched) {
        ServerEventManager::InitializeServerEvents();
        _EventsAndRewardsFetched = true;
    }
    OnEventsAndRewardsFetched.Invoke();
}

void EventLeaderboard::GetScoresByUserId() {
    if (!HasToken()) return OnGetScoresByUserIdFailed("Access token has expired");
    if (!ActiveServerEvent()) return OnGetScoresByUserIdFailed("No active server event");
    if (!_EventsAndRewardsFetched) return OnGetScoresByUserIdFailed("Waiting for events and rewards");
    const std::int64_t interval = app::SharedAppConfig::Tuning().GetScoresByUserIdSecondsInterval;
    if (_ScoresByUserIdFetched && app::GameTime::EpochTicksInSecond() - _LastScoresFetchedTime <= interval) {
        OnLeaderboardFetched.Invoke(_CachedScores);
        return;
    }
    if (scoresRequest) scoresRequest->GetScoresByUserId(_ServerEventKey, Flight(), Region);
}

void EventLeaderboard::OnGetScoresByUserIdComplete(const std::vector<GlobalLeaderboardObject>& rows) {
    _CachedScores = rows;
    _ScoresByUserIdFetched = true;
    _LastScoresFetchedTime = app::GameTime::EpochTicksInSecond();
    OnLeaderboardFetched.Invoke(_CachedScores);
    HandRowsToNames(_CachedScores);
}

void EventLeaderboard::OnGetScoresByUserIdFailed(const std::string& error) {
    OnLeaderboardFetchFailed.Invoke(error);
}

void EventLeaderboard::SubmitBracketScore(int score) {
    UpdateUserCachedScore(score);
    LocalUser::Update([score] {
        LocalUser::SetEventLeaderboardScoreTotal(engine::SaturatingAdd(LocalUser::EventLeaderboardScoreTotal(), score));
        LocalUser::SetEventLeaderboardFailedToSubmitScore(
            engine::SaturatingAdd(LocalUser::EventLeaderboardFailedToSubmitScore(), score));
    });
    if (!HasToken() || !_EventsAndRewardsFetched || !ActiveServerEvent() || _IsSubmitting || !submitRequest) return;
    const auto record = EventLeaderboardScoreObject::UserLeaderboardScoreObject(
        LocalUser::EventLeaderboardFailedToSubmitScore());
    _IsSubmitting = submitRequest->SubmitScore(_ServerEventKey, record, Region);
}

/// Only what was sent is taken off, so points added while the submission was under way go with the next one.
void EventLeaderboard::OnSubmitScoreComplete(const std::vector<GlobalLeaderboardObject>& rows, int sentPoints) {
    _IsSubmitting = false;
    const std::string key = _ServerEventKey;
    LocalUser::Update([sentPoints, key] {
        LocalUser::SetEventLeaderboardFailedToSubmitScore(
            std::max(0, engine::SaturatingSubtract(LocalUser::EventLeaderboardFailedToSubmitScore(), sentPoints)));
        if (!key.empty()) LocalUser::SetLastRegisteredEventKey(key);
    });
    if (rows.empty()) return;
    _CachedScores = rows;
    OnLeaderboardFetched.Invoke(_CachedScores);
    HandRowsToNames(_CachedScores);
}

void EventLeaderboard::OnSubmitScoreFailed(const std::string& error, int) {
    _IsSubmitting = false;
    app::Log::Verbose("EventLeaderboard", "The points stay to be sent: " + error);
}

void EventLeaderboard::GetPlayerBracketedRank(const std::string& eventKey,
                                              std::function<void(const std::string&)> completion) {
    if (!rankRequest) return completion(std::string(GetPlayerRankByUserIdInternal::ErrorRank));
    rankRequest->GetScoresByUserId(eventKey, Flight(), std::move(completion), Region);
}

bool EventLeaderboard::ClaimBracketReward(const std::string& eventKey, const std::string& reward) {
    if (!HasToken() || !_EventsAndRewardsFetched || !claimRequest || !claimRequest->ClaimReward(eventKey, reward, Region)) {
        OnClaimRewardFetchFailed.Invoke(eventKey, false);
        return false;
    }
    return true;
}

void EventLeaderboard::UpdateUserCachedScore(int score) {
    const auto own = std::ranges::find(_CachedScores, true, &GlobalLeaderboardObject::isPlayer);
    if (own != _CachedScores.end()) {
        own->score = GlobalLeaderboardObject::FormatScore(engine::SaturatingAdd(own->ScoreValue(), std::int64_t{score}));
    }
    if (!_CachedScores.empty()) GlobalLeaderboardObjectExtensions::SortAndSetRank(_CachedScores);
}

void BracketsEventLeaderboard::RegisterEvent(const std::string& eventKey) {
    LocalUser::Update([&eventKey] {
        LocalUser::AddEventLeaderboardRegistrationKey(eventKey);
        LocalUser::SetLastRegisteredEventKey(eventKey);
        LocalUser::ResetEventLeaderboardFailedToSubmitScore();
        LocalUser::ResetEventLeaderboardScoreTotal();
    });
    EventLeaderboard::GetScoresByUserId();
}

std::string BracketsEventLeaderboard::GetRewardString(const std::string& eventKey) const {
    const int rank = ServerEventManager::RankPositionForRewardForKey(eventKey);
    return rank < 0 ? std::string() : std::to_string(rank);
}

int BracketsEventLeaderboard::GetRewardInt(const std::string& eventKey) const {
    const int rank = ServerEventManager::RankPositionForRewardForKey(eventKey);
    if (rank >= 0) return rank;
    app::Log::Verbose("BracketsEventLeaderboard", "Empty ServerEventsConfig or RewardTiers, Check Flight Tables");
    return DefaultRewardRank;
}

}  // namespace leaderboards
