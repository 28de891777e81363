#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/events/global_observer.h"
#include "engine/scene/component.h"

namespace ui {

/// Some text component has just shown a text.
struct OnLocalizationTextChanged : app::Observable {};

enum class LocalizationTextCasing : std::uint8_t { Default, Lower, Upper };
DESCRIBE_ENUM(LocalizationTextCasing, Default, Lower, Upper)

/// Shows a key's text in the Text beside it, in the language's own font. It looks the key up again when it is enabled
/// after a change of language. In scene files: `<LocalizationTextComponent key="PlayText"/>`.
class LocalizationTextComponent : public engine::Component {
public:
    const std::string& LocalizationKey() const { return _localizationKey; }
    void SetLocalizationKey(std::string key);
    const std::string& Text() const { return _currentValue; }
    void SetText(std::string text);

    void UpdateLocalizedText() { SetupLocalizedText(true); }
    /// Shows exactly this from now on, whatever the language.
    void SetTextManually(std::string text);

private:
    void Awake() override;
    void OnEnable() override;

    void SetKey(std::string key) { _localizationKey = std::move(key); }
    void SetupLocalizedText(bool force);

    std::string _localizationKey;
    LocalizationTextCasing _textCasing = LocalizationTextCasing::Default;
    /// Shown when the key has no text.
    std::string _text;
    std::string _currentValue;
    std::string _cachedLanguageCode;
    bool _isUsingManuallyAssignText = false;

    DESCRIBE(LocalizationTextComponent, (Component), _localizationKey, _textCasing, _text, SetKey)
};

/// Shows a key's text with fixed values for its placeholders, each time it is enabled.
class LocalizationWithParams : public engine::Component {
public:
    void ApplyLocalizationWithParams();

private:
    void Awake() override;
    void OnEnable() override { ApplyLocalizationWithParams(); }

    std::string _localizationKey;
    std::vector<std::string> _params;

    DESCRIBE(LocalizationWithParams, (Component), _localizationKey, _params)
};

}  // namespace ui
