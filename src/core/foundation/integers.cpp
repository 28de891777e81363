/*
 * Writes whole numbers as hex and index patterns, turns random draws into indices, and reads flags
 * and dates from text. The text readers serve FromText in the header and return nothing when no
 * form matches. The index methods accept a size of 0 and then give index 0.
 */
#include "core/foundation/integers.h"

#include <fmt/format.h>

#include "core/foundation/floats.h"
#include "engine/base/random.h"

namespace core {

std::string Integers::ToHexString(std::int32_t value, std::string_view prefix) {
    // The unsigned cast shows a negative number by its bits, so -1 gives FFFFFFFF instead of a
    // minus sign.
    return fmt::format("{}{:08X}", prefix, static_cast<std::uint32_t>(value));
}

std::string Integers::ToHexString(std::int64_t value, std::string_view prefix) {
    return fmt::format("{}{:016X}", prefix, static_cast<std::uint64_t>(value));
}

int Integers::CalcDigits(int n) {
    // The largest index is n - 1, so 100 items need 2 digits and 101 need 3.
    return n < 10 ? 1 : static_cast<int>(fmt::formatted_size("{}", n - 1));
}

std::string Integers::MakeIndexPreformattedString(int size) {
    return fmt::format("[{{0,{}}}]", CalcDigits(size));
}

int Integers::RandomIndex(int size) {
    return size == 1 ? 0 : IndexForDraw(engine::Random::Value(), size);
}

int Integers::IndexForDraw(float draw, int size) {
    // Beyond 32 items the epsilon is lost in rounding, and a draw of 1 would land past the end.
    return Clamp(engine::SaturatingCast(draw * size - Floats::Epsilon), 0, std::max(size, 1) - 1);
}

std::optional<bool> Integers::BoolFromText(std::string_view text) {
    text = engine::Trim(text);
    if (engine::EqualsIgnoringCase(text, "true")) return true;
    if (engine::EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

std::optional<DateTime> Integers::DateFromText(std::string_view text) {
    for (const std::string_view pattern : {"yyyy-MM-dd'T'HH:mm:ss.fffffffK", "yyyy-MM-dd'T'HH:mm:ssK",
                                           "yyyy-MM-dd HH:mm:ssK", "yyyy-MM-dd", "M/d/yyyy H:mm:ss", "M/d/yyyy"}) {
        // The first pattern that matches decides.
        if (const auto time = DateTime::TryParseExact(engine::Trim(text), pattern)) return time;
    }
    return std::nullopt;
}

}  // namespace core
