#include "liveevents/events/live_event_manager.h"

#include "app/config/shared_app_config.h"
#include "app/net/network_availability_manager.h"
#include "game/match/game_state.h"

namespace liveevents {

using app::SharedAppConfig;

bool LiveEventManager::MultipleEventsEnabled() {
    return SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::MultipleEventsEnabled);
}

bool LiveEventManager::IsConnectedToInternet() {
    const auto& network = app::NetworkAvailabilityManager::Current;
    return network && network->IsConnected;
}

bool LiveEventManager::ShouldProgressEventTasksWithGameType(game::GameType gameType) const {
    if (gameType == game::GameType::Leaderboard) return SharedAppConfig::Tuning().ShareProgressLeaderboardToNormalEvent;
    return gameType == game::GameType::Event;
}

}  // namespace liveevents
