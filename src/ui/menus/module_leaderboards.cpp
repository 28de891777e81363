#include "engine/scene/registry.h"
#include "ui/menus/leaderboards/event_leaderboard_completion_popups.h"
#include "ui/menus/leaderboards/event_leaderboard_drop_warning_ui.h"
#include "ui/menus/leaderboards/event_leaderboard_ui_controller.h"
#include "ui/menus/leaderboards/leaderboard_ui_controller.h"
#include "ui/menus/module_parts.h"
#include "ui/widgets/animation/canvas_fade_transition.h"

namespace ui::menu_classes {

void RegisterLeaderboardScreens() {
    engine::Registry::Add<LeaderboardUIController, EventLeaderboardUIController, EventLeaderboardCompletionSuccessPopup,
                          EventLeaderboardCompletionUI, EventLeaderboardDropWarningUI>();
}

}  // namespace ui::menu_classes
