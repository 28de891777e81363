#pragma once

#include <string>
#include <string_view>

#include "engine/describe/describe.h"

namespace ui {

/// Every language that the game has a code for. Twelve of them have texts; the others fall back to English.
enum class LanguageCode {
    English,
    Arabic,
    SimplifiedChinese,
    TraditionalChinese,
    DutchNetherlands,
    Filipino,
    Finnish,
    French,
    German,
    Hindi,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Malay,
    Norwegian,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Vietnamese,
    SpanishLatam
};
DESCRIBE_ENUM(LanguageCode, English, Arabic, SimplifiedChinese, TraditionalChinese, DutchNetherlands, Filipino, Finnish,
              French, German, Hindi, Indonesian, Italian, Japanese, Korean, Malay, Norwegian, Polish, Portuguese,
              Russian, Spanish, Swedish, Thai, Turkish, Vietnamese, SpanishLatam)

class LanguageCodeExtensions {
public:
    /// Such as "en" or "zh-t"; for a value that is no language, its number.
    static std::string ToValidLanguageCode(LanguageCode language);
    static bool IsValidLanguageCode(std::string_view code);
};

}  // namespace ui
