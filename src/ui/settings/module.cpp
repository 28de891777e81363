#include "ui/settings/module.h"

#include "engine/scene/registry.h"
#include "ui/settings/controls/control_position.h"
#include "ui/settings/controls/ui_settings_menu.h"

namespace ui {

void RegisterSettingsClasses() {
    engine::Registry::Add<ControlPositionToggle, ControlPositionToggleGroup, UIsettingsMenu>();
}

}  // namespace ui
