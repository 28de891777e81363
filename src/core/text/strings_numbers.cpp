#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "core/text/strings.h"
#include "engine/base/strings.h"

namespace core {

namespace {

constexpr FormatProvider InvariantCulture;
std::atomic<const FormatProvider*> s_InvariantFormatter = &InvariantCulture;

constexpr int SmallestPlainExponent = -4;
/// The exponents from which a shortest text is written as a power of ten.
constexpr int DoublePrecision = 15;
constexpr int FloatPrecision = 7;

std::string NonFiniteText(double value) {
    return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
}

template <class Real>
std::string ShortestText(Real value, int precision) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    if (value == 0) return "0";

    char buffer[32];
    const char* end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::scientific).ptr;
    const std::string_view scientific(buffer, end - buffer);
    const int exponent = *engine::ParseNumber<int>(scientific.substr(scientific.find('e') + 1));
    if (exponent < SmallestPlainExponent || exponent >= precision) return engine::AsciiUpper(scientific);
    return {buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr};
}

/// Halves go away from zero, and what rounds to zero has no sign.
std::string FixedText(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    if (std::abs(value * scale) < 1e15) value = std::round(value * scale) / scale + 0.0;
    return fmt::format("{:.{}f}", value, decimals);
}

/// `picture` holds only zeros, hash signs and a full stop.
std::string PictureText(double value, std::string_view picture) {
    const std::size_t point = std::min(picture.find('.'), picture.size());
    const std::string_view fraction = picture.substr(std::min(point + 1, picture.size()));
    std::string text = FixedText(value, static_cast<int>(fraction.size()));

    for (std::size_t place = fraction.size(); place > 0 && fraction[place - 1] == '#' && text.back() == '0'; --place) {
        text.pop_back();
    }
    if (text.back() == '.') text.pop_back();

    const std::size_t first = text[0] == '-';
    const auto wholeDigits = static_cast<std::ptrdiff_t>(std::min(text.find('.'), text.size()) - first);
    const auto missing = std::ranges::count(picture.substr(0, point), '0') - wholeDigits;
    return text.insert(first, std::max<std::ptrdiff_t>(missing, 0), '0');
}

/// Nothing when the format is not a letter and perhaps a small number.
std::optional<std::string> StandardText(double value, std::string_view format) {
    if (format.empty()) return Strings::ToInvariant(value);
    const std::optional<int> precision = engine::ParseNumber<std::uint8_t>(format.substr(1));
    if (!precision && format.size() > 1) return std::nullopt;
    switch (format[0]) {
        case 'F':
        case 'f': return FixedText(value, precision.value_or(2));
        case 'G':
        case 'g':
            if (precision > 0) return fmt::format("{:.{}G}", value, *precision);
            [[fallthrough]];
        case 'R':
        case 'r': return Strings::ToInvariant(value);
        default: return std::nullopt;
    }
}

std::string Localized(std::string_view number, const FormatProvider& provider) {
    const bool isNegative = number.starts_with('-');
    const std::string digits = engine::ReplaceAll(number.substr(isNegative), ".", provider.decimalSeparator);
    return isNegative ? std::string(provider.negativeSign) + digits : digits;
}

std::string FormatBytes(std::int64_t bytes, std::string_view format, double kilo, const char* const (&units)[3]) {
    if (bytes < 5000) return Strings::FormatNumber(bytes, format) + "B";
    const int power = bytes < 1'200'000 ? 1 : bytes < 1'200'000'000 ? 2 : 3;
    return Strings::FormatNumber(bytes / std::pow(kilo, power), format) + units[power - 1];
}

}  // namespace

const FormatProvider& Strings::InvariantFormatter() {
    return *s_InvariantFormatter;
}

void Strings::SetInvariantFormatter(const FormatProvider* provider) {
    s_InvariantFormatter = provider ? provider : &InvariantCulture;
}

std::string Strings::ToInvariant(double value) {
    return ShortestText(value, DoublePrecision);
}

std::string Strings::ToInvariant(float value) {
    return ShortestText(value, FloatPrecision);
}

std::string Strings::FormatNumber(double value, std::string_view format, const FormatProvider* provider) {
    if (!std::isfinite(value)) return NonFiniteText(value);
    const FormatProvider& culture = provider ? *provider : InvariantFormatter();
    if (const auto text = StandardText(value, format)) return Localized(*text, culture);

    constexpr std::string_view Placeholders = "0#.";
    const std::size_t begin = format.find_first_of(Placeholders);
    if (begin == format.npos) return std::string(format);
    const std::size_t end = std::min(format.find_first_not_of(Placeholders, begin), format.size());
    const std::string number = Localized(PictureText(value, format.substr(begin, end - begin)), culture);
    return fmt::format("{}{}{}", format.substr(0, begin), number, format.substr(end));
}

std::string Strings::FormatBytesKibi(std::int64_t bytes, std::string_view decimalFmt) {
    return FormatBytes(bytes, decimalFmt, 1024, {"KiB", "MiB", "GiB"});
}

std::string Strings::FormatBytesSI(std::int64_t bytes, std::string_view decimalFmt) {
    return FormatBytes(bytes, decimalFmt, 1000, {"KB", "MB", "GB"});
}

}  // namespace core
