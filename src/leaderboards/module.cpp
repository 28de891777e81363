#include "leaderboards/module.h"

#include "engine/scene/registry.h"
#include "leaderboards/event/event_leaderboard_list.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "leaderboards/global/leaderboard.h"
#include "leaderboards/global/leaderboard_ui_controller.h"
#include "leaderboards/global_leaderboard_manager.h"
#include "leaderboards/score_cells.h"

namespace leaderboards {

void RegisterClasses() {
    engine::Registry::Add<LeaderboardFeature, EventLeaderboardServices>();
    engine::Registry::Add<EventLeaderboardManager, EventLeaderboardCompletionManager, EventLeaderboardDropWarningManager,
                          GlobalLeaderboardManager>();
    engine::Registry::Add<ScoreEntryBase, LeaderboardScoreCell, TabButton, LeaderboardUIController>();
    engine::Registry::Add<EventLeaderboardCell, EventLeaderboardScrollView>();
}

}  // namespace leaderboards
