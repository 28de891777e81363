#pragma once

#include <string>

namespace ui {

/// Which language the game speaks. So far that is English alone.
class LocalizationHelper {
public:
    static bool HasChangeLanguageSetting() { return false; }
    static std::string GetSettingsLanguageCode() { return "en"; }
    static std::string GetSystemLanguageCode() { return "en"; }
    static void CheckForUnknownHalvaneLanguageCode(std::string& languageCode) {
        if (languageCode.empty()) languageCode = "en";
    }
};

}  // namespace ui
