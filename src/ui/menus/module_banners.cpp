/*
 * Registers the component classes of the banners, the displays, the player model and the daily
 * challenge with the engine's registry. It holds no state, and the work is done by the type lists
 * handed to Registry::Add. Several included headers belong to types that the lists do not name:
 * player_name.h, for one, only forward-declares the engine's text classes that its described
 * members refer to, so an include that looks idle may still be what completes a type.
 */
#include "engine/animation/animator.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "liveevents/theme/changeable_texture.h"
#include "player/pending/pending_game_end_metrics.h"
#include "skins/menu/ui_skin_item.h"
#include "skins/quests/skin_quest_ui.h"
#include "ui/menus/banners/banner_ui_controller.h"
#include "ui/menus/banners/daily_skin_challenge_center_banner.h"
#include "ui/menus/banners/daily_skin_challenge_in_game_image.h"
#include "ui/menus/banners/daily_skin_challenge_ui_controller.h"
#include "ui/menus/banners/multi_banner_scroll_view.h"
#include "ui/menus/banners/multiple_banners_ui.h"
#include "ui/menus/banners/random_skin_banner.h"
#include "ui/menus/banners/random_skin_manager.h"
#include "ui/menus/buttons/attention_buttons.h"
#include "ui/menus/buttons/event_buttons.h"
#include "ui/menus/buttons/game_mode_button.h"
#include "ui/menus/buttons/incentivize_button.h"
#include "ui/menus/buttons/interatable_items_manager.h"
#include "ui/menus/displays/match_displays.h"
#include "ui/menus/displays/menu_displays.h"
#include "ui/menus/main_menu/center_banner_end_menu_ui.h"
#include "ui/menus/main_menu/classic_end_menu_ui.h"
#include "ui/menus/main_menu/player_name.h"
#include "ui/menus/module_parts.h"
#include "ui/menus/preview/player_model.h"
#include "ui/menus/preview/ui_skin_category_menu_item.h"
#include "ui/menus/results/skin_progress_panel.h"
#include "ui/menus/results/ui_stats_menu.h"
#include "ui/menus/revive/revive_ui.h"
#include "ui/menus/skin_unlock/skin_unlock_ui.h"
#include "ui/menus/tutorial/tutorial_pages.h"
#include "ui/menus/tutorial/ui_tutorial.h"
#include "ui/shell/popups/popup_transition_animation.h"
#include "ui/widgets/animation/animators.h"

namespace ui::menu_classes {

// A class must be declared by one of the headers above to stand in these lists, so a misspelt name
// stops the build. A class that is left out does not: the file compiles all the same.
void RegisterBannersAndDisplays() {
    using engine::Registry;
    // CenterBannerUIController is the component that MenuClock looks up under the menu when the
    // banners have to be rebuilt.
    Registry::Add<CenterBannerUI, CenterBannerCountdown, CenterPanelBackgroundHelper, CenterBannerUIController,
                  MultiBannerScrollCell, MultiBannerScrollView, MultipleBannersUI, MultipleBannersUIController>();
    Registry::Add<FloatingTextUI, TimerCircle, SpeedBurstSliderHandler, HUDSceneObject, HighScoreUIController,
                  ControllerIconIndicator, TierDotAnimationController, TierShineAnimationController, FadeOnStart>();
    // PlayerModel passes its calls to start and stop the wiggle on to a wiggler, so both classes
    // are registered.
    Registry::Add<PlayerModel, PlayerModelWiggler, UISkinCategoryMenuItem>();
    Registry::Add<DailySkinChallengeCenterBanner, DailyChallengeSkinDetailsUI, CustomMainMenuText,
                  DailySkinChallengeUIController, DailySkinChallengeInGameImage>();
}

}  // namespace ui::menu_classes
