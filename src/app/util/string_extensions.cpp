/*
 * Hashes, splits and classifies UTF-8 text, and parses numbers from it. Both parsers turn a failed
 * parse into the same exception, which quotes the text as it was passed in.
 */
#include "app/util/string_extensions.h"

#include <unicode/uchar.h>

#include "core/foundation/exceptions.h"
#include "engine/base/digest.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"

namespace app {
namespace {

[[noreturn]] void ThrowNoNumber(std::string_view text) {
    throw core::FormatException(fmt::format("\"{}\" is not a number.", text));
}

}  // namespace

std::string StringExtensions::ToMD5(std::string_view str) {
    return engine::ToHex(engine::Md5(str));
}

std::vector<std::string_view> StringExtensions::SplitNonEmpty(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        // An empty separator makes the whole text one piece; searching for it would match at 0 and
        // the loop would never advance.
        const std::size_t end = separator.empty() ? text.npos : text.find(separator);
        // An end of 0 means a separator comes first, so "a,,b" split at "," gives just "a" and
        // "b".
        if (end != 0) pieces.push_back(text.substr(0, end));
        text = end == text.npos ? std::string_view() : text.substr(end + separator.size());
    }
    return pieces;
}

bool StringExtensions::IsNullOrWhitespaceExtension(std::string_view text) {
    return std::ranges::all_of(engine::DecodeUtf8(text), &IsCharWhitespace);
}

bool StringExtensions::IsCharWhitespace(char32_t c) {
    constexpr std::uint32_t invisible = U_GC_CC_MASK | U_GC_CF_MASK | U_GC_CS_MASK | U_GC_CO_MASK;
    return c > 0xFFFF || engine::IsWhiteSpace(c) || (U_GET_GC_MASK(static_cast<UChar32>(c)) & invisible) != 0;
}

float StringParser::InvariantParseFloat(std::string_view str) {
    // Commas are dropped only ahead of the first point or exponent: "1,234.5" is parsed as
    // "1234.5", while "1.2,3" keeps its comma. Without either mark, the minimum turns npos into
    // the full length.
    const std::size_t wholeEnd = std::min(str.find_first_of(".eE"), str.size());
    const std::string digits = engine::ReplaceAll(str.substr(0, wholeEnd), ",", "").append(str.substr(wholeEnd));
    const std::optional<float> number = engine::ParseNumber<float>(digits);
    if (!number) ThrowNoNumber(str);
    return *number;
}

std::int32_t StringParser::InvariantParseInt(std::string_view str) {
    const std::optional<std::int32_t> number = engine::ParseNumber<std::int32_t>(str);
    if (!number) ThrowNoNumber(str);
    return *number;
}

}  // namespace app
