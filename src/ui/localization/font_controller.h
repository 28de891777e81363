#pragma once

#include <optional>
#include <vector>

#include "engine/scene/asset_object.h"
#include "engine/scene/component.h"
#include "engine/text/font.h"
#include "ui/localization/language_code.h"

namespace engine {
class Text;
}

namespace ui {

struct OnLocalizationTextChanged;

struct LanguageFont {
    LanguageCode _languageCode = LanguageCode::English;
    engine::Font font = engine::Font::Default;

    DESCRIBE(LanguageFont, (), _languageCode, font)
};

/// The languages that need a font of their own. Of two rows for one language the first counts.
class LocalizationLanguageFonts : public engine::AssetObject {
public:
    const std::vector<LanguageFont>& LanguageFonts() const { return _languageFonts; }

private:
    std::vector<LanguageFont> _languageFonts;

    DESCRIBE(LocalizationLanguageFonts, (AssetObject), _languageFonts)
};

/// Gives the Text beside it the current language's font, or else the one that it began with. The text components add
/// one by themselves; a Text that code fills with translated words needs one in its scene file.
class FontController : public engine::Component {
private:
    void Start() override;
    void OnDestroy() override;
    void OnTextChanged(const OnLocalizationTextChanged&) { SetupFont(); }
    void SetupFont();

    /// By default "objects/language_fonts".
    Ref<LocalizationLanguageFonts> _localizationLanguageFonts;
    Ref<engine::Text> text;
    engine::Font defaultFont = engine::Font::Default;
    std::string _fontLanguageCode;

    DESCRIBE(FontController, (Component), _localizationLanguageFonts)
};

}  // namespace ui
