#include "leaderboards/module.h"

#include "engine/scene/registry.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "leaderboards/global/leaderboard.h"
#include "leaderboards/global/leaderboard_ui_controller.h"
#include "leaderboards/global_leaderboard_manager.h"
#include "leaderboards/score_cells.h"

namespace leaderboards {

void RegisterClasses() {
    engine::Registry::Add<LeaderboardFeature>();
    engine::Registry::Add<EventLeaderboardManager, EventLeaderboardCompletionManager, GlobalLeaderboardManager>();
    engine::Registry::Add<ScoreEntryBase, LeaderboardScoreCell, TabButton, LeaderboardUIController>();
}

}  // namespace leaderboards
