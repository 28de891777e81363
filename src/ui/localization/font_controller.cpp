/*
 * Start remembers the Text's own font, applies the language's font and then listens for text
 * changes; each notice leads back to SetupFont, which acts only when the loaded language differs
 * from the last one.
 */
#include "ui/localization/font_controller.h"

#include "engine/ui/graphics/text.h"
#include "ui/localization/localization_manager.h"
#include "ui/localization/localization_text_component.h"

namespace ui {

void FontController::Start() {
    if (!_localizationLanguageFonts) {
        _localizationLanguageFonts = &engine::AssetObject::Load<LocalizationLanguageFonts>("objects/language_fonts");
    }
    text = Owner().GetComponent<engine::Text>();
    // Must be read before SetupFont replaces the font, or there would be nothing to return to.
    defaultFont = text->font;
    SetupFont();
    app::GlobalObserver::AddObserver<OnLocalizationTextChanged>(this, &FontController::OnTextChanged);
}

void FontController::OnDestroy() {
    app::GlobalObserver::RemoveObserver<OnLocalizationTextChanged>(this, &FontController::OnTextChanged);
}

void FontController::SetupFont() {
    // Every controller hears of every text that is shown, so the usual case must be cheap.
    const std::string& code = LocalizationManager::Instance().LoadedLanguageCode();
    if (code == _fontLanguageCode) return;
    // Stored even when the language has no row, so that the search is not repeated for each text.
    _fontLanguageCode = code;

    const std::vector<LanguageFont>& fonts = _localizationLanguageFonts->LanguageFonts();
    const auto found = std::ranges::find(fonts, code, [](const LanguageFont& row) {
        return LanguageCodeExtensions::ToValidLanguageCode(row._languageCode);
    });
    // Falls back to the remembered font, not the present one: going from a language with its own
    // font to one without restores the original.
    text->font = found == fonts.end() ? defaultFont : found->font;
}

}  // namespace ui
