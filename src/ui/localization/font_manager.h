/*
 * Picks a text style in two steps: a language selects one of six ScriptMaterials, and the method
 * called selects the field in it. Each style can be asked for with a given language or, through
 * the methods without a parameter, with the one that DeviceLanguage() gives. Of() holds the only
 * mapping from language to script, so support for another script needs a new field there and a new
 * case.
 */
#pragma once

#include "engine/app/system_info.h"
#include "engine/scene/component.h"
#include "engine/text/text_style.h"

namespace ui {

/// The glow and shadow styles of one script.
struct ScriptMaterials {
    // Glow is the only effect kept for the regular style; there is no shadow to match it.
    engine::TextEffects Regular_Material_Glow;
    engine::TextEffects NormalText_Material_Glow;
    engine::TextEffects SelectedText_Material_Glow;
    engine::TextEffects MainMenuText_Material_Glow;
    // Like the regular style, this one comes with a glow only.
    engine::TextEffects TrapezoidText_Material_Glow;
    engine::TextEffects NormalText_Material_Shadow;
    engine::TextEffects SelectedText_Material_Shadow;
    engine::TextEffects MainMenuText_Material_Shadow;

    DESCRIBE(ScriptMaterials, (), Regular_Material_Glow, NormalText_Material_Glow, SelectedText_Material_Glow,
             MainMenuText_Material_Glow, TrapezoidText_Material_Glow, NormalText_Material_Shadow,
             SelectedText_Material_Shadow, MainMenuText_Material_Shadow)
};

/// Hands out text styles by the script of a system language. No shipped screen asks it.
class FontManager : public engine::Component {
public:
    using Language = engine::SystemLanguage;
    using Material = const engine::TextEffects&;

    // Set as the component wakes, so it is not filled in before then. If a second manager wakes,
    // it takes the place of the first.
    static inline Ref<FontManager> current;

    /// Takes debugSystemLanguage for the device's.
    bool debug = false;
    Language debugSystemLanguage = Language::Arabic;
    // fontEN also serves each language that has no set of its own, so it should be filled in even
    // where English is not shown.
    ScriptMaterials fontEN, fontAR, fontJP, fontKO, fontTC, fontSC;

    // The language is looked up at each call, so switching debug takes effect the next time a
    // style is asked for. On a Korean device this goes through Of() to fontKO and returns its
    // Regular_Material_Glow.
    Material RegularGlowMaterial() const { return RegularMaterialForLanguage(DeviceLanguage()); }
    Material NormalTexGlowtMaterial() const { return NormalGlowMaterialForLanguage(DeviceLanguage()); }
    Material SelectedTextGlowMaterial() const { return SelectedGlowMaterialForLanguage(DeviceLanguage()); }
    Material MainMenuTextGlowMaterial() const { return MainMenuGlowMaterialForLanguage(DeviceLanguage()); }
    Material TrapezoidTextGlowMaterial() const { return TrapezoidGlowMaterialForLanguage(DeviceLanguage()); }
    Material NormalTexShadowtMaterial() const { return NormalShadowMaterialForLanguage(DeviceLanguage()); }
    Material SelectedTextShadowMaterial() const { return SelectedShadowMaterialForLanguage(DeviceLanguage()); }
    Material MainMenuTextShadowMaterial() const { return MainMenuShadowMaterialForLanguage(DeviceLanguage()); }

    // Returns a reference into this component, as do the other methods of type Material. A caller
    // that may outlive the manager has to copy the style.
    Material RegularMaterialForLanguage(Language language) const { return Of(language).Regular_Material_Glow; }
    Material NormalGlowMaterialForLanguage(Language language) const { return Of(language).NormalText_Material_Glow; }
    Material SelectedGlowMaterialForLanguage(Language language) const {
        return Of(language).SelectedText_Material_Glow;
    }
    Material MainMenuGlowMaterialForLanguage(Language language) const {
        return Of(language).MainMenuText_Material_Glow;
    }
    Material TrapezoidGlowMaterialForLanguage(Language language) const {
        return Of(language).TrapezoidText_Material_Glow;
    }
    Material NormalShadowMaterialForLanguage(Language language) const {
        return Of(language).NormalText_Material_Shadow;
    }
    Material SelectedShadowMaterialForLanguage(Language language) const {
        return Of(language).SelectedText_Material_Shadow;
    }
    Material MainMenuShadowMaterialForLanguage(Language language) const {
        return Of(language).MainMenuText_Material_Shadow;
    }

private:
    void Awake() override { current = this; }

    // While debug is off, debugSystemLanguage has no effect.
    Language DeviceLanguage() const { return debug ? debugSystemLanguage : engine::SystemInfo::Language(); }
    const ScriptMaterials& Of(Language language) const {
        switch (language) {
            case Language::Arabic: return fontAR;
            case Language::Japanese: return fontJP;
            case Language::Korean: return fontKO;
            case Language::ChineseSimplified: return fontSC;
            case Language::ChineseTraditional: return fontTC;
            // Makes the lookup total: a language without a case gets a style and not an error.
            default: return fontEN;
        }
    }

    DESCRIBE(FontManager, (Component), debug, debugSystemLanguage, fontEN, fontAR, fontJP, fontKO, fontTC, fontSC)
};

}  // namespace ui
