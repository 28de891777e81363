/*
 * Adds the leaderboard components to the engine's registry in one call: the feature and its
 * services, the managers, the row cells with the tab button, and the event board's list.
 */
#include "leaderboards/module.h"

#include "engine/scene/registry.h"
#include "leaderboards/event/event_leaderboard_list.h"
#include "leaderboards/event_leaderboard_drop_warning.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "leaderboards/global/leaderboard.h"
#include "leaderboards/global_leaderboard_manager.h"
#include "leaderboards/score_cells.h"
// The screens name the fade of a folder above, and registering them takes its description.
#include "ui/widgets/animation/canvas_fade_transition.h"

namespace leaderboards {

// The classes are passed as template arguments, so a class added here also needs its header
// included above.
void RegisterClasses() {
    engine::Registry::Add<LeaderboardFeature, EventLeaderboardServices>();
    engine::Registry::Add<EventLeaderboardManager, EventLeaderboardCompletionManager,
                          EventLeaderboardDropWarningManager, GlobalLeaderboardManager>();
    engine::Registry::Add<ScoreEntryBase, LeaderboardScoreCell, TabButton>();
    engine::Registry::Add<EventLeaderboardCell, EventLeaderboardScrollView>();
}

}  // namespace leaderboards
