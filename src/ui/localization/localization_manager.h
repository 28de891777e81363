#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/strings.h"
#include "engine/scene/component.h"
#include "ui/localization/localization_object_provider.h"

namespace ui {

/// Looks texts up by key: in the current language, then in English, and then the caller's default serves. It follows
/// the settings; screens read their texts again when they are next shown.
class LocalizationManager : public engine::Component {
public:
    /// Downloaded texts are laid over these. Every load replaces both.
    LocalizationTable CurrentLocalizationItems;
    LocalizationTable EnglishLocalizationItems;

    /// Made on first use.
    static LocalizationManager& Instance();

    std::string GetLocalizedText(std::string_view localizationKey, std::string_view defaultText = "");
    /// The key's text for a count of things: the key with the loaded language's plural form after it ("One",
    /// "Few") where that language has such a text, else the key's own, which is written for the other counts.
    std::string GetLocalizedCountText(std::string_view localizationKey, std::int64_t count,
                                      std::string_view defaultText = "");
    /// The language that the current table was loaded for.
    const std::string& LoadedLanguageCode();

    bool Initialised() const { return _initialised; }
    void SetInitialised(bool initialised) { _initialised = initialised; }
    /// Without a code, for the current language.
    void LoadLocalization(std::optional<std::string> languageCode = std::nullopt);
    void LoadRemoteLocalization();
    void InitLocalization(std::optional<std::string> languageCode = std::nullopt);
    /// Loads the built-in, the downloaded and the live event's texts anew.
    void ReloadLocalization(std::optional<std::string> languageCode = std::nullopt);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static inline Ref<LocalizationManager> instance;

    std::string _loadedLanguageCode;
    bool _initialised = false;

    DESCRIBE(LocalizationManager, (Component))
};

/// The key's text, or an empty one. Arguments fill "{0}", "{1}" and so on.
template <class... Args>
std::string Localized(std::string_view key, const Args&... args) {
    std::string text = LocalizationManager::Instance().GetLocalizedText(key);
    if constexpr (sizeof...(Args) > 0) return engine::Format(text, args...);
    return text;
}

/// As `Localized`, with the text's plural form chosen by `count`, which fills "{0}".
template <class... Args>
std::string LocalizedCount(std::string_view key, std::int64_t count, const Args&... args) {
    return engine::Format(LocalizationManager::Instance().GetLocalizedCountText(key, count), count, args...);
}

/// A skin's name by its id, or `fallback` when the texts have none. It goes into rich text escaped, like any name.
std::string LocalizedSkinName(int skinID, std::string_view fallback = "");

}  // namespace ui
