#pragma once

#include <string_view>

namespace app {

class UnicodeHelper {
public:
    /// From Basic Latin through the IPA extensions.
    static constexpr bool IsCharacterLatin(char32_t c) { return c < 0x2B0; }
    static bool ContainsNonLatinCharacter(std::string_view text);
};

}  // namespace app
