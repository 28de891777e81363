#pragma once

#include <string>
#include <vector>

#include "app/input/back_button_service.h"
#include "engine/ui/graphics/image.h"
#include "ui/shell/popups/popup_transition_animation.h"

namespace ui {

/// A row of the language picker.
class LanguageOption : public engine::Component {
public:
    /// Its object is active while the row is the chosen one.
    Ref<engine::Image> BGimage;
    std::string LanguageCode;

    void OnPressed();

    DESCRIBE(LanguageOption, (Component), BGimage, LanguageCode, OnPressed)
};

/// Lets the player pick the game's language. A tap only highlights a row; OK stores it and loads its texts.
class ChangeLanguagePopup : public engine::Component, public app::IBackButtonAction {
public:
    /// In the order of LocalizationHelper::GetAllLanguageCodes.
    std::vector<Ref<LanguageOption>> LanguageOptions;

    /// The row of the stored choice, or else of the profile's language; null when that cannot be picked.
    LanguageOption* SelectedLanguage() const;
    void SetSelectedLanguage(const LanguageOption* option);
    LanguageOption* TempSelectedLanguage() const { return _tempSelectedLanguage; }
    void SetTempSelectedLanguage(LanguageOption* option);

    void OnLanguageOptionPressed(LanguageOption& option);
    void OnOkayButtonPressed();
    void OnCloseButtonPressed();
    void OnBackButtonPressed() override { OnCloseButtonPressed(); }

    /// For the systems that cannot draw Thai.
    void HideThaiLanguage();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { app::BackButtonService::TryToUnregisterAction(this); }

    LanguageOption* RowOf(std::string_view code) const;
    void SetSelectedLanguageUI();
    void Hide();

    Ref<PopupTransitionAnimation> ChangeLanguagePopupElementFadeEffect;
    Ref<LanguageOption> _tempSelectedLanguage;

    DESCRIBE(ChangeLanguagePopup, (Component), LanguageOptions, OnOkayButtonPressed, OnCloseButtonPressed)
};

}  // namespace ui
