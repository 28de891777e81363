/*
 * Runs the language picker on two choices: the stored one, kept in the game settings as an index
 * into LanguageOptions, and a pending one in _tempSelectedLanguage that a tap changes. Opening the
 * popup copies the stored choice into the pending one, OK writes the pending one back, and closing
 * leaves the settings alone. Because a position is stored and not a code, reordering the rows
 * would change what an existing choice means.
 */
#include "ui/localization/change_language_popup.h"

#include "analytics/log_manager.h"
#include "app/device/device_info.h"
#include "game/match/core_game_controller.h"
#include "player/profile/local_user.h"
#include "player/settings/global_game_settings.h"
#include "sdk/identity/halvane_sdk_center.h"
#include "ui/localization/localization_helper.h"
#include "ui/localization/localization_manager.h"
#include "ui/sound_manager.h"

namespace ui {

using player::GlobalGameSettings;

void LanguageOption::OnPressed() {
    // The row must sit below a ChangeLanguagePopup, as the result is used without a null check.
    Ref(Owner().GetComponentInParent<ChangeLanguagePopup>())->OnLanguageOptionPressed(*this);
}

void ChangeLanguagePopup::Awake() {
    ChangeLanguagePopupElementFadeEffect = Owner().GetComponent<PopupTransitionAnimation>();
}

void ChangeLanguagePopup::OnEnable() {
    app::BackButtonService::TryToRegisterAction(this, false);
    // Starting from the stored choice drops a highlight left from an earlier opening that was
    // closed without OK.
    SetTempSelectedLanguage(SelectedLanguage());
}

LanguageOption* ChangeLanguagePopup::SelectedLanguage() const {
    const int index = GlobalGameSettings::Instance->PreferredLanguageCodeIndex();
    // NoLanguage or an index past the rows falls through to the language of the profile.
    if (index >= 0 && index < std::ssize(LanguageOptions)) return LanguageOptions[index];
    if (!sdk::HalvaneSdkCenter::Current) return nullptr;

    std::string code = sdk::HalvaneSdkCenter::Current->GetProfileLanguageCode();
    LocalizationHelper::CheckForUnknownHalvaneLanguageCode(code);
    return RowOf(code);
}

void ChangeLanguagePopup::SetSelectedLanguage(const LanguageOption* option) {
    const auto row = std::ranges::find(LanguageOptions, option, &Ref<LanguageOption>::Get);
    // A null option matches no row, so it is stored as NoLanguage.
    const int index = row == LanguageOptions.end() ? player::IGameSettings::NoLanguage
                                                   : static_cast<int>(row - LanguageOptions.begin());
    player::LocalUser::Update([index] { GlobalGameSettings::Instance->SetPreferredLanguageCodeIndex(index); });
}

void ChangeLanguagePopup::SetTempSelectedLanguage(LanguageOption* option) {
    _tempSelectedLanguage = option;
    SetSelectedLanguageUI();
}

LanguageOption* ChangeLanguagePopup::RowOf(std::string_view code) const {
    const auto row = std::ranges::find_if(LanguageOptions, [code](const auto& it) { return it->LanguageCode == code; });
    return row == LanguageOptions.end() ? nullptr : row->Get();
}

void ChangeLanguagePopup::SetSelectedLanguageUI() {
    // The row found here becomes the pending choice and not just a highlight, so pressing OK
    // without a tap stores it.
    if (!_tempSelectedLanguage) {
        // A regional code such as "de-AT" still points at its language.
        const std::size_t codeStart = LocalizationHelper::GetLocalizationFileName("").size();
        _tempSelectedLanguage = RowOf(LocalizationHelper::LocalizationFileName().substr(codeStart, 2));
    }
    for (const LanguageOption* row : LanguageOptions) {
        row->BGimage->Owner().SetActive(row == _tempSelectedLanguage.Get());
    }
}

void ChangeLanguagePopup::OnLanguageOptionPressed(LanguageOption& option) {
    if (ChangeLanguagePopupElementFadeEffect->IsHiding()) return;
    PlayButtonTap();
    SetTempSelectedLanguage(&option);
}

void ChangeLanguagePopup::OnOkayButtonPressed() {
    if (ChangeLanguagePopupElementFadeEffect->IsHiding()) return;
    PlayButtonTap();
    const LanguageOption* chosen = _tempSelectedLanguage;
    // Must be worked out before the next line, because SelectedLanguage() reads the setting that
    // is about to be overwritten.
    const bool hasChanged = chosen != SelectedLanguage();
    SetSelectedLanguage(chosen);
    LocalizationHelper::SetHasChangeLanguageSetting(true);
    LocalizationManager::Instance().ReloadLocalization();
    Hide();

    if (analytics::LogManager* log = analytics::LogManager::SharedInstance; log && hasChanged && chosen) {
        log->LogSettingsChanged(analytics::SettingsChangedType::Language, chosen->LanguageCode);
    }
}

void ChangeLanguagePopup::OnCloseButtonPressed() {
    PlayButtonTap();
    Hide();
}

void ChangeLanguagePopup::Hide() {
    // The state change is handed to the animation as a callback instead of being made here.
    ChangeLanguagePopupElementFadeEffect->HidePopup(
        [] { game::CoreGameController::current->SetState(game::gameState::onEndMenu); });
}

void ChangeLanguagePopup::HideThaiLanguage() {
    const std::string& version = app::SystemInfoUtility::SystemVersion();
    if (version.find("13.") == std::string::npos && version.find("14.") == std::string::npos) return;
    // The row is switched off but stays in LanguageOptions, so the stored indexes of the rows
    // after it remain right.
    if (const LanguageOption* row = RowOf("th")) row->Owner().SetActive(false);
}

}  // namespace ui
