/*
 * Adds the component classes of the settings screens to the engine's Registry, grouped as the main
 * screen with its button and reset popup, the control choices, and the feature toggles.
 */
#include "ui/settings/module.h"

#include "engine/scene/registry.h"
#include "ui/settings/app_version_text.h"
#include "ui/settings/controls/control_position.h"
#include "ui/settings/controls/ui_settings_menu.h"
#include "ui/settings/game_reset_confirmation_controller.h"
#include "ui/settings/game_settings_controller.h"
#include "ui/settings/settings_button_controller.h"
#include "ui/settings/toggles/feature_toggle_popup.h"

namespace ui {

void RegisterSettingsClasses() {
    // SettingsTabletLayout has no entry, being a plain struct held by value in
    // GameSettingsController.
    engine::Registry::Add<GameSettingsController, TogglableImage, ToggleableTransparencyImage, AppVersionText,
                          SettingsButtonController, GameResetConfirmationController>();
    engine::Registry::Add<ControlPositionToggle, ControlPositionToggleGroup, UIsettingsMenu>();
    engine::Registry::Add<FeatureTogglePopup, FeatureToggleUI, AnimatedToggle>();
}

}  // namespace ui
