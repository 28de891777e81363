#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ui {

/// Looks texts up by key. There are no tables yet, so every key gives its default.
class LocalizationManager {
public:
    static LocalizationManager& Instance() {
        static LocalizationManager instance;
        return instance;
    }

    bool Initialised() const { return false; }
    std::string GetLocalizedText(std::string_view /*localizationKey*/, std::string_view defaultText = "") {
        return std::string(defaultText);
    }
    void ReloadLocalization(std::optional<std::string> /*languageCode*/ = std::nullopt) {}
};

}  // namespace ui
