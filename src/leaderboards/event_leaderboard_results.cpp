// What the menu waits for of an ended event board: its result once the grace for late scores is over, and the claim
// that asks for it then.

#include <algorithm>
#include <iterator>

#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "app/net/network_availability_manager.h"
#include "engine/base/log.h"
#include "engine/base/saturating.h"
#include "engine/base/strings.h"
#include "game/match/core_game_controller.h"
#include "leaderboards/event/event_leaderboard_requests.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "player/profile/local_user.h"

namespace leaderboards {
namespace {

using app::SharedAppConfig;
using liveevents::LiveEventManager;
using liveevents::SnakeLiveEvent;
using player::LocalUser;

/// The board's ranks are final once the grace for late scores after the event's end is over; until then the back end
/// answers no claim, so no result can come.
bool AreRanksFinal(const LiveEventManager& events, int id) {
    const auto& ended = events.PreviousLiveEvents();
    const auto event = std::ranges::find(ended, id, &SnakeLiveEvent::ID);
    const int grace = std::max(0, SharedAppConfig::Tuning().EventLeaderboardScoreGraceSeconds);
    return event != ended.end() &&
           SnakeLiveEvent::CurrentTimeStamp() >= engine::SaturatingAdd((*event)->EndDate, std::int64_t{grace});
}

/// An ended event whose board the player joined or played, and whose result has been neither won nor told, nor
/// learned in an earlier run as one never to be told. A player in the tutorial is told none.
bool WillHaveUntoldResult(const std::string& key) {
    const auto id = engine::ParseNumber<int>(key);
    const auto& events = LiveEventManager::Current;
    if (!id || !events || !events->HasLiveEventWithIDEnded(*id)) return false;
    if (!EventLeaderboardCompletionManager::IsPlayerToldResults()) return false;
    const bool tookPart = LocalUser::HasRegisteredToEventLeaderboard(key) ||
                          LocalUser::LastRegisteredEventKey() == key || LocalUser::LastPlayedGameEventID() == *id;
    return tookPart && !LocalUser::HasEventLeaderboardShowFailedPopupEventKey(key) &&
           !LocalUser::HasEventLeaderboardSettledResultKey(key) &&
           !EventLeaderboardCompletionManager::HasSuccessfullyClaimedReward(key);
}

/// One whose ranks are final, so that its result can come.
bool HasUntoldResult(const std::string& key) {
    const auto id = engine::ParseNumber<int>(key);
    return WillHaveUntoldResult(key) && AreRanksFinal(*LiveEventManager::Current, *id);
}

/// One still in its grace.
bool IsResultInGrace(const std::string& key) {
    const auto id = engine::ParseNumber<int>(key);
    return WillHaveUntoldResult(key) && !AreRanksFinal(*LiveEventManager::Current, *id);
}

}  // namespace

bool EventLeaderboardManager::IsAwaitingResults() const {
    if (IsClaimingRewards()) return true;
    // Until the boards come, a claim cannot even be made; with no route to the network they cannot come.
    if (!SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::EventLeaderboardEnabled) || !_EventLeaderboard ||
        _client->HasEventsAndRewardsFetched() || !app::NetworkAvailabilityManager::CheckInternetReachability()) {
        return false;
    }
    return std::ranges::any_of(_rewardableEventKeys, HasUntoldResult);
}

/// Nothing else asks for a result the moment its grace is over: a player who waits on the menu would see it only after
/// some other screen. The boards are asked for again and the claim made then, and the menu's popups hear of it and
/// show the result at their next quiet moment. A match waits for its end, whose menu claims anyway.
void EventLeaderboardManager::WatchGraceEnds() {
    std::vector<std::string> inGrace;
    std::ranges::copy_if(_rewardableEventKeys, std::back_inserter(inGrace), IsResultInGrace);
    const bool hasGraceEnded = std::ranges::any_of(_keysInGrace, [&](const std::string& key) {
        return std::ranges::find(inGrace, key) == inGrace.end() && HasUntoldResult(key);
    });
    _keysInGrace = std::move(inGrace);
    const auto& match = game::CoreGameController::current;
    if (!hasGraceEnded || !_EventLeaderboard || (match && match->IsInGame())) return;
    engine::LogInfo("[EventCompletion] the grace for late scores is over; asking for the result");
    if (_client->HasEventsAndRewardsFetched()) {
        ClaimRewards();
    } else {
        GetEventsAndRewards();
    }
    EventLeaderboardCompletionManager::OnResultsChanged.Invoke();
}

}  // namespace leaderboards
