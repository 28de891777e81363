#include "engine/scene/registry.h"
#include "ui/menus/leaderboards/event_leaderboard_completion_popups.h"
#include "ui/menus/leaderboards/event_leaderboard_ui_controller.h"
#include "ui/menus/leaderboards/leaderboard_ui_controller.h"
#include "ui/menus/module_parts.h"

namespace ui::menu_classes {

void RegisterLeaderboardScreens() {
    engine::Registry::Add<LeaderboardUIController, EventLeaderboardUIController, EventLeaderboardCompletionSuccessPopup,
                          EventLeaderboardCompletionUI>();
}

}  // namespace ui::menu_classes
