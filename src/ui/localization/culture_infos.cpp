#include "ui/localization/culture_infos.h"

#include <map>

#include "engine/base/strings.h"

#include "ui/localization/localization_helper.h"

namespace ui {

std::string CultureInfos::CurrentCulture() {
    return ToCultureId(LocalizationHelper::GetLanguageCode());
}

std::string CultureInfos::ToCultureId(std::string_view languageCode) {
    static const std::map<std::string_view, std::string> Cultures = {
        {"ar", "ar"},    {"zh-s", "zh-CN"}, {"zh-t", "zh-TW"}, {"id", "id-ID"}, {"vi", "vi-VN"}, {"th", "th-TH"},
        {"ko", "ko-KR"}, {"tl", "fil-PH"},  {"pl", "pl-PL"},   {"es", "es-ES"}, {"it", "it-IT"}, {"tr", "tr-TR"},
        {"ru", "ru-RU"}, {"sv", "sv-SE"},   {"ms", "ms-MY"},   {"fr", "fr-FR"}, {"de", "de-DE"}, {"fi", "fi-FI"},
        {"pt", "pt-PT"}, {"nl", "nl-NL"},   {"no", "nb-NO"},   {"hi", "hi-IN"}, {"ja", "ja-JP"}, {"es-419", "es-419"}};
    const auto found = Cultures.find(languageCode);
    return found == Cultures.end() ? "en" : found->second;
}

std::string CultureInfos::InvariantWithSpaceAsThousandthsSeparator(std::int64_t number) {
    std::string text = std::to_string(number);
    const std::size_t firstDigit = number < 0 ? 1 : 0;
    for (std::size_t end = text.size(); end > firstDigit + 3;) text.insert(end -= 3, 1, ' ');
    return text;
}

std::optional<std::int64_t> CultureInfos::ParseInvariantWithSpaceAsThousandthsSeparator(std::string_view text) {
    const std::vector<std::string_view> groups = engine::Split(text, ' ');
    std::string digits;
    for (std::size_t index = 0; index < groups.size(); ++index) {
        const std::string_view group = groups[index];
        const std::size_t sign = index == 0 && group.starts_with('-') ? 1 : 0;
        const bool wellSized = index == 0 ? group.size() > sign && (groups.size() == 1 || group.size() - sign <= 3)
                                          : group.size() == 3;
        if (!wellSized || group.find_first_not_of("0123456789", sign) != std::string_view::npos) return std::nullopt;
        digits += group;
    }
    return engine::ParseNumber<std::int64_t>(digits);
}

}  // namespace ui
