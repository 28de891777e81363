#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/text/grouped_numbers.h"

namespace ui {

/// How dates and numbers are written for the player.
class CultureInfos {
public:
    /// The name of the game language's culture, for dates and times.
    static std::string CurrentCulture();
    static std::string ToCultureId(std::string_view languageCode);
    /// Scores read the same in every language: "1 234 567".
    static std::string InvariantWithSpaceAsThousandthsSeparator(std::int64_t number) {
        return core::GroupedNumbers::Write(number);
    }
    /// Reads such a score back, also without its blanks; nothing unless every group but the first has three digits.
    static std::optional<std::int64_t> ParseInvariantWithSpaceAsThousandthsSeparator(std::string_view text) {
        return core::GroupedNumbers::Read(text);
    }
};

}  // namespace ui
