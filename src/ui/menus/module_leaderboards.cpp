/*
 * Registers the component classes of the leaderboard screens, their popups, banner and countdown
 * with the engine's registry, in a single call that takes them as template arguments and keeps no
 * state here.
 */
#include "engine/scene/registry.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "leaderboards/event/event_leaderboard_list.h"
#include "leaderboards/score_cells.h"
#include "liveevents/theme/changeable_texture.h"
#include "liveevents/theme/live_event_title_controller.h"
#include "skins/menu/ui_skin_item.h"
#include "ui/localization/localization_text_component.h"
#include "ui/menus/banners/center_banner.h"
#include "ui/menus/leaderboards/event_leaderboard_center_banner.h"
#include "ui/menus/leaderboards/event_leaderboard_completion_popups.h"
#include "ui/menus/leaderboards/event_leaderboard_drop_warning_ui.h"
#include "ui/menus/leaderboards/event_leaderboard_progress_popups.h"
#include "ui/menus/leaderboards/event_leaderboard_ui_controller.h"
#include "ui/menus/leaderboards/leaderboard_ui_controller.h"
#include "ui/menus/module_parts.h"
#include "ui/shell/popups/popup_transition_animation.h"
#include "ui/widgets/animation/canvas_fade_transition.h"
#include "ui/widgets/buttons/button_controller.h"

namespace ui::menu_classes {

void RegisterLeaderboardScreens() {
    // The general board and the event's board have separate controllers, and each is listed by
    // itself. A new popup needs both its header above and its name in this list; with the header
    // alone it compiles but is not registered here.
    engine::Registry::Add<LeaderboardUIController, EventLeaderboardUIController, EventLeaderboardCompletionSuccessPopup,
                          EventLeaderboardCompletionUI, EventLeaderboardDropWarningUI, EventLeaderboardPlayOneGamePopup,
                          EventLeaderboardProgressPopup, EventLeaderboardCenterBanner, EventLeaderboardDetails,
                          EventLeaderboardCountdownTimer>();
}

}  // namespace ui::menu_classes
