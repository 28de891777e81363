#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>

#include "core/time/time_span.h"
#include "engine/base/color.h"

namespace core {

/// Tolerant parsers. None throws: each tells whether it succeeded, and a number that failed is 0.
class Parsing {
public:
    static constexpr engine::Rgba32 DefaultColor32{255, 0, 255, 255};

    /// The first line that passes the test.
    static bool FindLine(std::string_view rawtext, const std::function<bool(std::string_view)>& where,
                         std::string_view& line);

    // These take "1,000", "(5)", "5-" and "1e3"; an integer may have a fraction of zero.
    static bool TryParseFloat(std::string_view str, float& val);
    static bool TryParseDouble(std::string_view str, double& val);
    static bool TryParseInt32(std::string_view str, std::int32_t& val);
    static bool TryParseInt64(std::string_view str, std::int64_t& val);

    // Bare digits; with the top bit set the number is negative.
    static bool TryParseHex(std::string_view str, std::int32_t& val);
    static bool TryParseHex(std::string_view str, std::int64_t& val);

    /// The 3 of "a[3][4]".
    static bool TryParseNextIndex(std::string_view str, int& idx);
    /// The 4 of "a[3][4]"; `end` is the position of its bracket, or -1.
    static bool TryParseLastIndex(std::string_view str, int& idx, int& end);
    static bool TryParseLastIndex(std::string_view str, int& idx);

    /// Takes "+05:30", "-0330" and "UTC+8".
    static bool TryParseTimezoneOffset(std::string_view str, float& hours);
    static bool TryParseTimezoneOffset(std::string_view str, TimeSpan& span);

    /// "#RRGGBB[AA]", the same after "0x" or nothing, or "#RGB[A]". Reading stops at the first bad digit and the rest
    /// is opaque black; only a text too short to hold a channel fails, and leaves DefaultColor32.
    static bool TryParseColor32(std::string_view hex, engine::Rgba32& color);

    /// Reads at most `len` digits and tells how many; 0 when their value is above `ceil`.
    static int PartialParsePositive(std::string_view str, std::size_t start, std::size_t len, int ceil, int& val);
    static bool TryParseHexByte(char hi, char lo, std::uint8_t& write);
    /// Keeps the high four bits of `write`.
    static bool TryParseHexNybble(char ascii, std::uint8_t& write);
};

}  // namespace core
