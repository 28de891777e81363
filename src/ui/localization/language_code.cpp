/*
 * Converts between LanguageCode values and their text codes by position in one table, so the enum
 * and the table must change together.
 */
#include "ui/localization/language_code.h"

#include <algorithm>
#include <array>

namespace ui {
namespace {

/// In the order of LanguageCode.
constexpr std::array<std::string_view, 25> Codes = {"en", "ar", "zh-s", "zh-t", "nl", "tl", "fi",    "fr", "de",
                                                    "hi", "id", "it",   "ja",   "ko", "ms", "no",    "pl", "pt",
                                                    "ru", "es", "sv",   "th",   "tr", "vi", "es-419"};

}  // namespace

std::string LanguageCodeExtensions::ToValidLanguageCode(LanguageCode language) {
    const auto index = static_cast<std::size_t>(language);
    // A negative value turns into a huge index and fails the bound too, so -1 gives "-1" and 25
    // gives "25", while TraditionalChinese, 3, gives "zh-t".
    return index < Codes.size() ? std::string(Codes[index]) : std::to_string(static_cast<int>(language));
}

bool LanguageCodeExtensions::IsValidLanguageCode(std::string_view code) {
    // The match is exact, so "zh-t" is valid but "zh" and "EN" are not.
    return std::ranges::find(Codes, code) != Codes.end();
}

}  // namespace ui
