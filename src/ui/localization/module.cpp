/*
 * Registers the component classes of localization with the engine in a single call; a new
 * component class has to be added to the list to be registered along with them.
 */
#include "ui/localization/module.h"

#include "engine/scene/registry.h"
#include "ui/localization/change_language_popup.h"
#include "ui/localization/font_controller.h"
#include "ui/localization/font_manager.h"
#include "ui/localization/localization_manager.h"
#include "ui/localization/localization_text_component.h"

namespace ui {

void RegisterLocalizationClasses() {
    engine::Registry::Add<LocalizationManager, LocalizationTextComponent, LocalizationWithParams, FontController,
                          LocalizationLanguageFonts, FontManager, ChangeLanguagePopup, LanguageOption>();
}

}  // namespace ui
