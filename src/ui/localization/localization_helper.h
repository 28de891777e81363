#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/system_info.h"

namespace ui {

/// Which language the game speaks: the one chosen in the settings, else the signed-in profile's, else the system's.
class LocalizationHelper {
public:
    using SystemLanguage = engine::SystemLanguage;

    static std::string GetLanguageCode();
    /// The twelve that can be picked. Their order is what the settings' index means, so it never changes.
    static std::vector<std::string> GetAllLanguageCodes();
    static std::string GetSettingsLanguageCode();
    static std::string GetSystemLanguageCode(SystemLanguage systemLanguage = engine::SystemInfo::Language());
    static bool HasChangeLanguageSetting();
    static void SetHasChangeLanguageSetting(bool hasChosen);

    /// The name of the current language's texts.
    static std::string LocalizationFileName(SystemLanguage systemLanguage = engine::SystemInfo::Language());
    static std::string GetLocalizationFileName(std::string_view code) {
        return std::string("localization_").append(code);
    }

    /// From the games SDK's spelling of a language to the game's, and the settings' language back.
    static void CheckForUnknownHalvaneLanguageCode(std::string& languageCode);
    static std::string GetHalvaneSdkCompatibleLanguageCode();

    /// False for scripts whose short labels are set upright.
    static bool IsLatin(std::string_view code);
    static bool IsCurrentLanguageLatin() { return IsLatin(GetLanguageCode()); }
    /// The plural form that a count takes in a language: "One", "Few", or empty for the form that the most counts
    /// take (and for every count in languages without plurals).
    static std::string_view PluralForm(std::string_view code, std::int64_t count);
    /// Of the device's locale; empty when it cannot be told.
    static std::string GetISO3Language();

private:
    /// The settings' language or the profile's; empty when there is neither.
    static std::string ChosenLanguageCode();
    static std::string CheckFileNameForUnknownEngineLanguages();
};

}  // namespace ui
