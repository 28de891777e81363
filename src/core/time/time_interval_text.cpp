/*
 * Writes intervals as short text or JSON and reads them back. SplitUnit cuts a text into number
 * and unit for both SmolParse, which accepts nearly anything, and the scene file parser, which
 * checks the two parts first and then hands the whole text to SmolParse. ReadJson picks its branch
 * by the type of the JSON value, and text goes to SmolParse there as well.
 */
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "core/foundation/exceptions.h"
#include "core/foundation/floats.h"
#include "core/foundation/integers.h"
#include "core/json/json.h"
#include "core/text/parsing.h"
#include "core/text/strings.h"
#include "core/time/time_interval.h"
#include "engine/base/strings.h"

namespace core {

namespace {

using Units = TimeInterval::Units;

/// In the order of the units.
constexpr std::array<std::string_view, 9> Suffixes{"f", "t", "μs", "ms", "s", "m", "h", "d", "w"};
// Two different characters that look alike; SmolParse accepts either before "s".
constexpr std::string_view MicroSign = "\u00B5";
constexpr std::string_view GreekMu = "\u03BC";

/// The number and the unit after it.
std::pair<std::string_view, std::string_view> SplitUnit(std::string_view text) {
    // Without any digit, dot or slash, find_last_of gives npos, and adding 1 wraps it to 0: the
    // number is empty and the whole text is the unit. "1.5 h" splits into "1.5" and "h".
    const std::size_t end = text.find_last_of("./0123456789") + 1;
    return {text.substr(0, end), engine::Trim(text.substr(end))};
}

// An empty result makes ReadJson return false, while text that is no integer throws.
std::optional<std::int64_t> TicksOf(const Json& ticks) {
    if (ticks.IsInt()) return ticks.AsInt();
    if (!ticks.IsText()) return std::nullopt;
    if (const auto number = engine::ParseNumber<std::int64_t>(ticks.AsText())) return number;
    throw FormatException(fmt::format("\"{}\" is no number of ticks.", ticks.AsText()));
}

}  // namespace

// The limits lie off the round units, so 90 seconds stay in seconds and 60 hours in hours. The
// sign plays no part, and weeks are never chosen.
Units TimeInterval::DetectUnits(std::int64_t ticks) {
    const std::int64_t length = Integers::Abs(ticks);
    if (length < 3 * Micro.Ticks) return Units::Ticks;
    if (length < Milli.Ticks) return Units::Microseconds;
    if (length < Second.Ticks / 2) return Units::Milliseconds;
    if (length < 5 * Minute.Ticks) return Units::Seconds;
    if (length < 4 * Hour.Ticks) return Units::Minutes;
    if (length < 3 * Day.Ticks) return Units::Hours;
    return Units::Days;
}

std::string TimeInterval::ToString() const {
    return ToString(m_AsFrames ? Units::Frames : DetectUnits(Ticks));
}

std::string TimeInterval::ToString(Units units, std::string_view decimalFmt, const FormatProvider* provider) const {
    // A frame count is printed from Ticks directly, as Frames() would narrow it to an int.
    if (units == Units::Frames) return fmt::format("{}f", m_AsFrames ? Ticks : Frames());
    // Values outside the enum end here too, which keeps the index into Suffixes within the array.
    if (units < Units::Microseconds || units > Units::Weeks) return fmt::format("{}t", SystemTicks());
    return Strings::FormatNumber(ToUnits(units), decimalFmt, provider).append(Suffixes[static_cast<int>(units)]);
}

TimeInterval TimeInterval::SmolParse(std::string_view text) {
    if (text.empty()) return Zero;
    const auto [number, unit] = SplitUnit(text);
    double value = 0;
    Parsing::TryParseDouble(number, value);

    // In UTF-8 both signs take two bytes, so they are matched as prefixes before the switch looks
    // at a single char.
    if (unit.starts_with(MicroSign) || unit.starts_with(GreekMu)) return OfMicros(value);
    switch (unit.empty() ? 'f' : unit[0]) {
        case 'f': return OfFrames(static_cast<float>(value));
        case 'u': return OfMicros(value);
        // Any other unit that begins with m, such as "min", means minutes.
        case 'm': return unit.starts_with("ms") ? OfMillis(value) : OfMinutes(value);
        case 's': return OfSeconds(value);
        case 'h': return OfHours(value);
        case 'd': return OfDays(value);
        case 'w': return OfTicks(Floats::Rounded(value / TICKS2WK));
        default: return OfTicks(engine::SaturatingCast<std::int64_t>(value));
    }
}

bool TimeInterval::ReadJson(const Json& json) {
    if (json.IsInt()) {
        *this = OfTicks(json.AsInt());
    } else if (json.IsDouble()) {
        *this = OfSeconds(json.AsDouble());
    } else if (json.IsText()) {
        *this = SmolParse(json.AsText());
    } else if (const auto ticks = TicksOf(json["Ticks"])) {
        *this = {*ticks, json["m_AsFrames"].AsBool(m_AsFrames)};
    } else {
        // The interval keeps its former value.
        return false;
    }
    return true;
}

// Frames become quoted text such as "120f" and ticks a bare integer, so ReadJson can tell the kind
// from the JSON type.
std::string TimeInterval::WriteJson(bool) const {
    return m_AsFrames ? fmt::format("\"{}f\"", Ticks) : std::to_string(Ticks);
}

}  // namespace core

bool engine::TextForm<core::TimeInterval>::Parse(std::string_view text, core::TimeInterval& value) {
    // A slip in a shipped file should fail its load, where SmolParse would quietly give ticks or 0.
    const auto [number, unit] = core::SplitUnit(text);
    // "us" and "min" are not among the suffixes but SmolParse reads them. "sec" is refused here,
    // though SmolParse would take it as seconds.
    const bool isKnownUnit =
        unit.empty() || unit == "us" || unit == "min" || std::ranges::count(core::Suffixes, unit) > 0;
    if (double ignored; !isKnownUnit || !core::Parsing::TryParseDouble(number, ignored)) return false;
    value = core::TimeInterval::SmolParse(text);
    return true;
}
