#include "liveevents/events/live_event_manager.h"

#include "app/config/shared_app_config.h"
#include "app/net/network_availability_manager.h"
#include "game/match/game_state.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "skins/packs/skin_pack_manager.h"

namespace liveevents {

using app::SharedAppConfig;

bool LiveEventManager::MultipleEventsEnabled() {
    return SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::MultipleEventsEnabled);
}

bool LiveEventManager::IsConnectedToInternet() {
    const auto& network = app::NetworkAvailabilityManager::Current;
    return network && network->IsConnected;
}

bool LiveEventManager::IsLiveEventReady(const SnakeLiveEvent* event) const {
    const auto& packs = skins::SkinPackManager::Instance;
    return event && packs && packs->IsSkinPackReady(event->SkinPackID);
}

bool LiveEventManager::ShouldProgressEventTasksWithGameType(game::GameType gameType) const {
    if (gameType == game::GameType::Leaderboard) {
        const auto& board = leaderboards::EventLeaderboardManager::current;
        return board && board->ShouldShareLeaderboardProgressToNormalEvent();
    }
    return gameType == game::GameType::Event;
}

}  // namespace liveevents
