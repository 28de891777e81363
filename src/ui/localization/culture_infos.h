#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ui {

/// How dates and numbers are written for the player.
class CultureInfos {
public:
    /// The name of the game language's culture, for dates and times.
    static std::string CurrentCulture();
    static std::string ToCultureId(std::string_view languageCode);
    /// Scores read the same in every language: "1 234 567".
    static std::string InvariantWithSpaceAsThousandthsSeparator(std::int64_t number);
};

}  // namespace ui
