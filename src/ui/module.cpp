/*
 * Registers the UI's classes with the engine, one group at a time, and adds a startup hook that
 * puts a few static values back to their defaults.
 */
#include "ui/module.h"

#include "engine/app/application.h"
#include "engine/scene/registry.h"
#include "ui/localization/module.h"
#include "ui/menus/module.h"
#include "ui/settings/module.h"
#include "ui/shell/end_ui_helper.h"
#include "ui/shell/popups/insufficient_storage_popup_helper.h"
#include "ui/sound_manager.h"

namespace ui {

void RegisterClasses() {
    engine::Registry::Add<SoundManager>();
    RegisterLocalizationClasses();
    RegisterMenuClasses();
    RegisterSettingsClasses();
    RegisterShellClasses();
    RegisterWidgetClasses();
}

void AddStartupHooks() {
    // The assignments run when the engine reaches this phase, not when the hook is added. The hook
    // captures nothing, as it touches only static members.
    engine::Application::AddStartupHook(engine::StartupPhase::SubsystemRegistration, [] {
        EndUIHelper::currentMainMenuType = EndUIMenuType::CenterBannerEndMenu;
        InsufficientStoragePopupHelper::HasShownInsufficientStoragePopup = false;
        InsufficientStoragePopupHelper::HasShownSavingFailedPopup = false;
        InsufficientStoragePopupHelper::HasShownUnreadableSavePopup = false;
    });
}

}  // namespace ui
