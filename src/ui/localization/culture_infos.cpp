/*
 * Maps the game's language codes to culture names through a fixed table.
 */
#include "ui/localization/culture_infos.h"

#include <map>

#include "ui/localization/localization_helper.h"

namespace ui {

std::string CultureInfos::CurrentCulture() {
    return ToCultureId(LocalizationHelper::GetLanguageCode());
}

std::string CultureInfos::ToCultureId(std::string_view languageCode) {
    // English has no row and shares the default with unknown codes. Codes must match exactly:
    // "zh-t" gives "zh-TW", while a bare "zh" gives "en". The table is built once, on the first
    // call.
    static const std::map<std::string_view, std::string> Cultures = {
        {"ar", "ar"},    {"zh-s", "zh-CN"}, {"zh-t", "zh-TW"}, {"id", "id-ID"}, {"vi", "vi-VN"}, {"th", "th-TH"},
        {"ko", "ko-KR"}, {"tl", "fil-PH"},  {"pl", "pl-PL"},   {"es", "es-ES"}, {"it", "it-IT"}, {"tr", "tr-TR"},
        {"ru", "ru-RU"}, {"sv", "sv-SE"},   {"ms", "ms-MY"},   {"fr", "fr-FR"}, {"de", "de-DE"}, {"fi", "fi-FI"},
        {"pt", "pt-PT"}, {"nl", "nl-NL"},   {"no", "nb-NO"},   {"hi", "hi-IN"}, {"ja", "ja-JP"}, {"es-419", "es-419"}};
    const auto found = Cultures.find(languageCode);
    return found == Cultures.end() ? "en" : found->second;
}

}  // namespace ui
