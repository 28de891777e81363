/*
 * Builds, adds and formats time spans held as one signed 64-bit count of ticks. Sums and
 * differences that leave that range throw instead of wrapping. Formatting walks a pattern through
 * TimePattern, asks FieldOf for the number behind each piece and copies the pieces that have none.
 */
#include "core/time/time_span.h"

#include <cmath>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "core/foundation/floats.h"
#include "core/time/time_pattern.h"

namespace core {

namespace {

[[noreturn]] void ThrowTooLong() {
    throw std::overflow_error("The time span is too long.");
}

std::optional<std::int64_t> FieldOf(TimeSpan span, const TimePattern::Piece& piece) {
    switch (piece.Letter()) {
        case 'd': return span.Days();
        case 'h': return span.Hours();
        case 'm': return span.Minutes();
        case 's': return span.Seconds();
        // Cuts rather than rounds: 1.2345678 s with "fff" gives 2345678 / 10000 = 234.
        case 'f': return span.Ticks() % TimeSpan::TicksPerSecond / TicksPerDecimal(piece.Width());
        default: return std::nullopt;
    }
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    if (std::isnan(milliseconds)) throw std::invalid_argument("A time span cannot be NaN.");
    std::int64_t ticks = 0;
    if (__builtin_mul_overflow(Floats::Rounded(milliseconds), TicksPerMillisecond, &ticks)) ThrowTooLong();
    return TimeSpan(ticks);
}

std::string TimeSpan::ToString() const {
    // The patterns drop the sign, so it is written once in front: -90 s gives "-00:01:30".
    return fmt::format("{}{}{}{}", _ticks < 0 ? "-" : "", Days() != 0 ? ToString("d.") : "", ToString("hh:mm:ss"),
                       _ticks % TicksPerSecond != 0 ? ToString(".fffffff") : "");
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    std::string text;
    TimePattern pieces(pattern);
    for (TimePattern::Piece piece; pieces.Next(piece);) {
        const auto field = FieldOf(*this, piece);
        // Both branches meet as a string_view; the formatted string lives until the append is
        // done.
        text += field ? fmt::format("{:0{}}", std::abs(*field), piece.Width()) : piece.text;
    }
    return text;
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    TimeSpan sum;
    if (__builtin_add_overflow(_ticks, other._ticks, &sum._ticks)) ThrowTooLong();
    return sum;
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    TimeSpan difference;
    // Negation comes here as zero minus the value, so negating MinValue throws.
    if (__builtin_sub_overflow(_ticks, other._ticks, &difference._ticks)) ThrowTooLong();
    return difference;
}

}  // namespace core
