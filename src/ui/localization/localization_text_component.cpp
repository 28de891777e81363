/*
 * Puts localized texts into the Text component on the same object. The plain component remembers
 * the language it last showed and looks its key up again on enabling only if that has changed; the
 * one with parameters formats its text on every enabling.
 */
#include "ui/localization/localization_text_component.h"

#include "engine/base/unicode.h"
#include "engine/ui/graphics/text.h"
#include "ui/localization/font_controller.h"
#include "ui/localization/localization_manager.h"

namespace ui {
namespace {

engine::Text& TextBeside(const engine::Component& component) {
    // The object must carry a Text.
    return *Ref(component.Owner().GetComponent<engine::Text>());
}

}  // namespace

void LocalizationTextComponent::Awake() {
    Owner().GetOrAddComponent<FontController>();
}

void LocalizationTextComponent::OnEnable() {
    if (!_isUsingManuallyAssignText) SetupLocalizedText(false);
}

void LocalizationTextComponent::SetLocalizationKey(std::string key) {
    SetKey(std::move(key));
    UpdateLocalizedText();
}

void LocalizationTextComponent::SetText(std::string text) {
    TextBeside(*this).text = _currentValue = std::move(text);
    app::GlobalObserver::NotifyObservers(OnLocalizationTextChanged());
}

void LocalizationTextComponent::SetTextManually(std::string text) {
    // Nothing here clears the flag, so enabling never replaces this text, though
    // UpdateLocalizedText still does.
    _isUsingManuallyAssignText = true;
    TextBeside(*this).text = std::move(text);
}

void LocalizationTextComponent::SetupLocalizedText(bool force) {
    LocalizationManager& manager = LocalizationManager::Instance();
    const std::string& language = manager.LoadedLanguageCode();
    const bool hasChanged = language != _cachedLanguageCode;
    // Without a key the language is not remembered, so the next enabling tries again.
    if (!_localizationKey.empty()) _cachedLanguageCode = language;
    if (force || hasChanged) SetText(manager.GetLocalizedText(_localizationKey, _text));

    // Casing follows the language's own rules and works on the shown text, even if no lookup took
    // place.
    if (_textCasing == LocalizationTextCasing::Upper) SetText(engine::ToUpper(_currentValue, language.c_str()));
    if (_textCasing == LocalizationTextCasing::Lower) SetText(engine::ToLower(_currentValue, language.c_str()));
}

void LocalizationWithParams::Awake() {
    Owner().GetOrAddComponent<FontController>();
}

void LocalizationWithParams::ApplyLocalizationWithParams() {
    std::string text = engine::FormatWith(Localized(_localizationKey), _params);
    // An empty result leaves the old text standing.
    if (!text.empty()) TextBeside(*this).text = std::move(text);
}

}  // namespace ui
