/*
 * Connects the developer tools to the engine. One function registers the component classes
 * together with the methods that menu items may name, and the other has the menu created at
 * startup.
 */
#include "devtools/module.h"

#include "app/net/service.h"
#include "devtools/cheats/ai_spawning_statistics.h"
#include "devtools/cheats/new_cheat_manager.h"
#include "devtools/debug_hooks.h"
#include "devtools/diagnostics/diagnostics.h"
#include "devtools/harness/spawn_test_controller.h"
#include "devtools/menu/debug_ui.h"
#include "devtools/menu/menu_controls.h"
#include "devtools/menu/menu_methods.h"
#include "devtools/menu/ui_constructor.h"
#include "devtools/sync/sync_config_debug_menu.h"
#include "engine/app/application.h"
#include "engine/scene/registry.h"
#include "engine/ui/controls/dropdown_list.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"

namespace devtools {

void RegisterClasses() {
    // BaseControl and BaseButton are absent because they are abstract and no object of either can
    // be made.
    engine::Registry::Add<NewCheatManager, OnScreenDebugger, ErrorLogExample, DebugUI, UIConstructor, ActionButton,
                          ToggleButton, DropdownControl, NavigationButton, Statman, ExtraDebugInfoView,
                          RedeemCreditsCheatPopup, SyncConfigDebugMenu, AiSpawningStatisticsPanel, TestController>();
    RegisterMenuMethods();
}

void AddStartupHooks() {
    // Nothing is created here: the engine gets the function's address and calls it in the phase
    // after a scene load.
    engine::Application::AddStartupHook(engine::StartupPhase::AfterSceneLoad, &DebugUI::CreateMenu);
}

}  // namespace devtools
