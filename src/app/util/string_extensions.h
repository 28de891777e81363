#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace app {

class StringExtensions {
public:
    /// 32 lower-case hexadecimal digits.
    static std::string ToMD5(std::string_view str);
    /// The pieces between the separators, without the empty ones.
    static std::vector<std::string_view> SplitNonEmpty(std::string_view text, std::string_view separator);

    /// True when the text would show nothing: it is empty, or every character passes IsCharWhitespace.
    static bool IsNullOrWhitespaceExtension(std::string_view text);
    /// White space, and control, format and private-use characters. Everything beyond U+FFFF counts too, as the two
    /// surrogates that other devices see in it.
    static bool IsCharWhitespace(char32_t c);
};

/// Reads numbers from configuration texts, the same in every language. Both throw core::FormatException.
class StringParser {
public:
    /// Takes a sign, thousands separators, an exponent and blanks around it.
    static float InvariantParseFloat(std::string_view str);
    /// Takes a sign and blanks around it.
    static std::int32_t InvariantParseInt(std::string_view str);
};

}  // namespace app
