/*
 * Registers the shell's classes with the engine's Registry in one call. The classes are passed as
 * template arguments, so this code creates no instance and keeps no state of its own. The calls
 * are grouped by area: managers, launch, popups, links, updates and news, web views.
 */
#include "ui/module.h"

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "game/boss/killable_reaper_tutorial_manager.h"
#include "liveevents/popups/live_event_popups.h"
#include "ui/localization/localization_text_component.h"
#include "ui/menus/live_events/all_event_skins_unlocked_ui.h"
#include "ui/menus/live_events/live_event_info_popup.h"
#include "ui/menus/live_events/live_event_start_popup.h"
#include "ui/menus/live_events/new_live_event_start_popup.h"
#include "ui/menus/main_menu/classic_end_menu_ui.h"
#include "ui/shell/app_update_manager.h"
#include "ui/shell/background_manager.h"
#include "ui/shell/file_manager.h"
#include "ui/shell/game_manager.h"
#include "ui/shell/global_game_controller.h"
#include "ui/shell/launch/launch_screen_controller.h"
#include "ui/shell/launch/loading_scene.h"
#include "ui/shell/launch/loading_spinner_with_text_ui_controller.h"
#include "ui/shell/launch/loading_visuals.h"
#include "ui/shell/launch/ui_spawner.h"
#include "ui/shell/links/customer_support.h"
#include "ui/shell/links/link_controllers.h"
#include "ui/shell/popups/alert_view.h"
#include "ui/shell/popups/localized_native_popup.h"
#include "ui/shell/popups/popup_transition_animation.h"
#include "ui/shell/popups/popups_manager.h"
#include "ui/shell/popups/ui_rate_popup.h"
#include "ui/shell/ui_manager.h"
#include "ui/shell/web_view/interstitial_web_view.h"
#include "ui/shell/web_view/page_view.h"
#include "ui/shell/web_view/server_availability_manager.h"
#include "ui/shell/web_view/web_view_manager.h"
#include "ui/shell/whats_new_manager.h"

namespace ui {

// A class joins the shell by being named in one of these calls, with its header included above.
// Plain helpers with no DESCRIBE block, such as MenuPopupQueue, StoreListingUtil and
// CustomerSupportUtility, have no place here.
void RegisterShellClasses() {
    using engine::Registry;
    Registry::Add<UImanager, LoadingSpinnerWithTextUIController>();
    // NotificationPermissionRequestCondition has no include of its own above; its declaration
    // arrives through another header, so removing an include that looks unneeded can break this
    // call.
    Registry::Add<GameManager, FileManager, BackgroundManager, GlobalGameController,
                  NotificationPermissionRequestCondition>();
    Registry::Add<LaunchScreenController, LaunchScreenAnimationListener, LoadingSceneController, LoadingSceneDestroyer,
                  SceneLoader, LoadingSceneTileBackground, FullscreenSprite, RotateIndefinitely, UISpawner>();
    // Components and asset objects go through the same Add: AlertView is a Component, while
    // LocalizedNativePopup is an AssetObject.
    Registry::Add<PopupsManager, PopupTransitionAnimation, LocalizedNativePopup, AlertView, UIratepopup>();
    Registry::Add<EmailController, HelpchatterController, MoreGamesController, PrivacyAndTermsController>();
    Registry::Add<OVAppUpdateManager, UIupdate, WhatsNewManager, WhatsNewUIController>();
    Registry::Add<ServerAvailabilityManager, WebViewManager, PageView, InterstitialWebView>();
}

}  // namespace ui
