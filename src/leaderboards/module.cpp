#include "leaderboards/module.h"

#include "engine/scene/registry.h"
#include "leaderboards/event_leaderboard_manager.h"

namespace leaderboards {

void RegisterClasses() {
    engine::Registry::Add<EventLeaderboardManager, EventLeaderboardCompletionManager>();
}

}  // namespace leaderboards
