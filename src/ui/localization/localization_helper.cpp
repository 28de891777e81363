/*
 * Settles which language code the game uses and converts between the spellings of the settings,
 * the games SDK, the engine and the device. ChosenLanguageCode tries the settings first, then the
 * SDK profile, or the system's language when there is no SDK center. When that comes back blank,
 * GetLanguageCode asks the device's Java locale, while LocalizationFileName asks the engine's
 * language. Codes from the SDK pass through the Spellings table, so that they match the names of
 * the text files. Nothing is cached: each call works the answer out again.
 */
#include "ui/localization/localization_helper.h"

#include "engine/base/strings.h"
#include "engine/java/java.h"
#include "player/settings/global_game_settings.h"
#include "sdk/identity/halvane_sdk_center.h"

namespace ui {
namespace {

using engine::SystemLanguage;
using player::GlobalGameSettings;

// Index 0 is "en" and index 11 is "zh-t". The size comes from the settings' LanguageCount: one
// code too many does not compile, but one too few would leave an empty code at the end.
constexpr std::array<std::string_view, player::IGameSettings::LanguageCount> PickableCodes = {
    "en", "es-419", "ko", "fr", "es", "pl", "it", "pt", "tr", "de", "ja", "zh-t"};

// A language without a row here, English among them, ends as "en" in GetSystemLanguageCode.
constexpr std::pair<SystemLanguage, std::string_view> SystemCodes[] = {{SystemLanguage::Arabic, "ar"},
                                                                       {SystemLanguage::Dutch, "nl"},
                                                                       {SystemLanguage::Finnish, "fi"},
                                                                       {SystemLanguage::French, "fr"},
                                                                       {SystemLanguage::German, "de"},
                                                                       {SystemLanguage::Indonesian, "id"},
                                                                       {SystemLanguage::Italian, "it"},
                                                                       {SystemLanguage::Japanese, "ja"},
                                                                       {SystemLanguage::Korean, "ko"},
                                                                       {SystemLanguage::Norwegian, "no"},
                                                                       {SystemLanguage::Polish, "pl"},
                                                                       {SystemLanguage::Portuguese, "pt"},
                                                                       {SystemLanguage::Russian, "ru"},
                                                                       {SystemLanguage::Spanish, "es"},
                                                                       {SystemLanguage::Swedish, "sv"},
                                                                       {SystemLanguage::Thai, "th"},
                                                                       {SystemLanguage::Turkish, "tr"},
                                                                       {SystemLanguage::Vietnamese, "vi"},
                                                                       {SystemLanguage::ChineseSimplified, "zh-s"},
                                                                       {SystemLanguage::ChineseTraditional, "zh-t"}};

struct Spelling {
    // The table is searched both ways: by `sdk`, "en-GB" gives "en"; by `game`, "en" gives
    // "en-US", the first of its four rows.
    std::string_view sdk, game;
};

/// Of several for one language, the first is the one to hand back.
constexpr Spelling Spellings[] = {{"zh-Hant", "zh-t"}, {"zh-Hans", "zh-s"}, {"fr-FR", "fr"}, {"fr-CA", "fr"},
                                  {"nb", "no"},        {"pt-PT", "pt"},     {"pt-BR", "pt"}, {"es-ES", "es"},
                                  {"en-US", "en"},     {"en-GB", "en"},     {"en-IN", "en"}, {"en-AU", "en"},
                                  {"fil", "tl"}};

// `method` must name a Locale method that takes no arguments and returns a string. An exception
// from the Java call ends here and becomes `fallback`.
std::string AskDeviceLocale(const char* method, std::string_view fallback) {
    try {
        return engine::Java::Class("java.util.Locale").Call<engine::JavaObject>("getDefault").Call<std::string>(method);
    } catch (const std::exception&) {
        return std::string(fallback);
    }
}

std::string DeviceLanguage() {
    // After a failed call the word "Error" travels on as if it were a code. It equals none of the
    // codes that CheckFileNameForUnknownEngineLanguages tests for.
    return AskDeviceLocale("getLanguage", "Error");
}

}  // namespace

std::string LocalizationHelper::GetLanguageCode() {
    const std::string chosen = ChosenLanguageCode();
    // Trimming serves the test only: a code that is not blank is returned as it came.
    return engine::Trim(chosen).empty() ? DeviceLanguage() : chosen;
}

std::vector<std::string> LocalizationHelper::GetAllLanguageCodes() {
    return {PickableCodes.begin(), PickableCodes.end()};
}

std::string LocalizationHelper::GetSettingsLanguageCode() {
    const int index = GlobalGameSettings::Instance ? GlobalGameSettings::Instance->PreferredLanguageCodeIndex() : 0;
    // An index outside the table, such as -1 or 12, gives "en", as do missing settings.
    return std::string(PickableCodes[index >= 0 && index < std::ssize(PickableCodes) ? index : 0]);
}

std::string LocalizationHelper::GetSystemLanguageCode(SystemLanguage systemLanguage) {
    // Unknown is handled before the table, because the device may still name a language that the
    // engine has no value for.
    if (systemLanguage == SystemLanguage::Unknown) return CheckFileNameForUnknownEngineLanguages();
    for (const auto& [language, code] : SystemCodes) {
        if (language == systemLanguage) return std::string(code);
    }
    return "en";
}

bool LocalizationHelper::HasChangeLanguageSetting() {
    // Without settings the answer is no, which sends ChosenLanguageCode on to the profile.
    return GlobalGameSettings::Instance && GlobalGameSettings::Instance->HasPreferredLanguage();
}

void LocalizationHelper::SetHasChangeLanguageSetting(bool hasChosen) {
    // The settings must exist by now; unlike the getter, this does not test for them.
    GlobalGameSettings::Instance->SetHasPreferredLanguage(hasChosen);
}

std::string LocalizationHelper::LocalizationFileName(SystemLanguage systemLanguage) {
    const std::string chosen = ChosenLanguageCode();
    // `systemLanguage` counts only when the SDK center exists but its profile code is empty.
    // Without a center, ChosenLanguageCode has already used the system's language.
    return GetLocalizationFileName(chosen.empty() ? GetSystemLanguageCode(systemLanguage) : chosen);
}

void LocalizationHelper::CheckForUnknownHalvaneLanguageCode(std::string& languageCode) {
    // The match is exact and respects case. No game code appears in the `sdk` column, so a
    // converted code passes through unchanged and converting twice does no harm.
    const auto* found = std::ranges::find(Spellings, languageCode, &Spelling::sdk);
    if (found != std::end(Spellings)) languageCode = found->game;
}

std::string LocalizationHelper::GetHalvaneSdkCompatibleLanguageCode() {
    const std::string code = GetSettingsLanguageCode();
    // Starts from the settings' index even if the player never chose a language. "pt" becomes
    // "pt-PT", the first row for it, and "ko", which has no row, stays "ko".
    const auto* found = std::ranges::find(Spellings, code, &Spelling::game);
    return found == std::end(Spellings) ? code : std::string(found->sdk);
}

bool LocalizationHelper::IsLatin(std::string_view code) {
    constexpr std::string_view OtherScripts[] = {"zh-t", "zh-s", "vi", "th", "ko", "ar", "ja"};
    // Codes that are not listed count as Latin, unknown and empty ones too.
    return std::ranges::find(OtherScripts, code) == std::end(OtherScripts);
}

std::string LocalizationHelper::GetISO3Language() {
    return AskDeviceLocale("getISO3Language", "");
}

std::string LocalizationHelper::ChosenLanguageCode() {
    if (HasChangeLanguageSetting()) return GetSettingsLanguageCode();
    const sdk::HalvaneSdkCenter* center = sdk::HalvaneSdkCenter::Current;
    std::string code = center ? center->GetProfileLanguageCode() : GetSystemLanguageCode();
    // Profile codes may use the SDK's spelling, such as "zh-Hans", for which no text file is
    // named.
    CheckForUnknownHalvaneLanguageCode(code);
    return code;
}

// Only the device is asked: the profile's language falls back to the system's, which would lead back here.
std::string LocalizationHelper::CheckFileNameForUnknownEngineLanguages() {
    const std::string code = DeviceLanguage();
    if (code == "ms" || code == "tl" || code == "hi") return code;
    // A device that reports "fil" as its language misses the test above, but its three-letter code
    // is "fil" too, so it gets "tl".
    return GetISO3Language() == "fil" ? "tl" : "en";
}

std::string_view LocalizationHelper::PluralForm(std::string_view code, std::int64_t count) {
    // The sign is dropped, so -1 takes the same form as 1.
    const std::int64_t n = count < 0 ? -count : count;
    if (code == "fr") return n <= 1 ? "One" : "";
    if (code == "pl") {
        if (n == 1) return "One";
        const std::int64_t ones = n % 10, tens = n % 100;
        // 22 and 104 are "Few", but 12 and 112 are not: their last two digits fall within 12 to
        // 14. 5 and 21 fail on the last digit.
        return ones >= 2 && ones <= 4 && (tens < 12 || tens > 14) ? "Few" : "";
    }
    // Nouns after a number do not change in these.
    constexpr std::string_view WithoutPlurals[] = {"ja", "ko", "zh-t", "zh-s", "tr", "vi", "th", "id", "ms"};
    // Has to precede the general rule below, which would answer "One" for a count of 1.
    if (std::ranges::find(WithoutPlurals, code) != std::end(WithoutPlurals)) return "";
    return n == 1 ? "One" : "";
}

}  // namespace ui
