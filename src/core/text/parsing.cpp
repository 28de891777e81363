/*
 * Turns loosely written text into numbers, indexes, time offsets and colors. Decimal numbers pass
 * through two stages: ReadDecimal reduces the text to a sign, digits and a power of ten, and
 * ToInteger or ToReal fits that into the wanted type. Hex input takes a separate path through
 * TryParseBits, which also serves the color channels digit by digit. Results go to output
 * parameters, which are written on failure too in most parsers, so callers must look at the
 * returned bool.
 */
#include "core/text/parsing.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include "core/text/strings.h"
#include "engine/base/strings.h"

namespace core {

namespace {

// Held as text and not as a char, because the sign takes more than one byte in UTF-8.
constexpr std::string_view CurrencySign = "¤";
/// Beyond this an exponent makes no difference to any number type.
constexpr std::int64_t MaxExponent = 100'000;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool TakeFront(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Also trims what is left, so "5 -" ends up as "5". TakeFront does not trim, and a blank after a
// leading sign makes the number unreadable.
bool TakeBack(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix)) return false;
    text = engine::Trim(text.substr(0, text.size() - suffix.size()));
    return true;
}

/// A number as written: its digits times a power of ten.
struct Decimal {
    // "1,234.50" is held as the digits "123450" with exponent -2, so nothing is rounded before the
    // target type is known.
    bool isNegative = false;
    std::string digits;
    std::int64_t exponent = 0;
};

/// Strips the sign, wherever it stands, and one currency sign. True for a negative number.
bool TakeSign(std::string_view& text) {
    bool hasCurrency = false;
    const auto takeCurrency = [&] {
        hasCurrency = hasCurrency || TakeFront(text, CurrencySign) || TakeBack(text, CurrencySign);
    };
    // Tried both before and after the sign, since the currency sign may stand outside or inside
    // it; `hasCurrency` ensures that just one is taken.
    takeCurrency();
    // The closing bracket is taken first. If it is missing, the opening one stays in the text and
    // ReadDecimal rejects it later.
    const bool isInBrackets = text.starts_with('(') && TakeBack(text, ")") && TakeFront(text, "(");
    const bool isNegative = isInBrackets || TakeFront(text, "-") || TakeBack(text, "-");
    if (!isNegative && !TakeFront(text, "+")) TakeBack(text, "+");
    takeCurrency();
    return isNegative;
}

std::optional<Decimal> ReadDecimal(std::string_view text) {
    text = engine::Trim(text);
    // TakeSign also shortens `text`, so it has to run before the digits are read.
    Decimal number{TakeSign(text)};
    bool isInFraction = false;
    for (; !text.empty(); text.remove_prefix(1)) {
        if (IsDigit(text[0])) {
            number.digits += text[0];
            // The bool counts as 1 after the point: each fraction digit lowers the exponent by
            // one, and ".5" becomes "5" with exponent -1.
            number.exponent -= isInFraction;
        } else if (text[0] == '.' && !isInFraction) {
            // Commas are skipped between the first digit and the point without checking group
            // sizes, so "1,2" reads as 12. Anything else ends the digits.
            isInFraction = true;
        } else if (text[0] != ',' || isInFraction || number.digits.empty()) {
            break;
        }
    }
    if (number.digits.empty()) return std::nullopt;
    if (text.empty()) return number;

    if (!TakeFront(text, "e") && !TakeFront(text, "E")) return std::nullopt;
    const auto exponent = engine::ParseNumber<std::int64_t>(text);
    // Blanks around the exponent are refused, as in "1e 3".
    if (!exponent || engine::Trim(text) != text) return std::nullopt;
    // The limit also bounds the zeros that ToInteger appends; without it a short text such as
    // "1e999999999" would ask for a huge string.
    number.exponent += std::clamp(*exponent, -MaxExponent, MaxExponent);
    return number;
}

template <class Real>
std::optional<Real> ToReal(const Decimal& number) {
    const auto real = engine::ParseNumber<Real>(fmt::format("{}e{}", number.digits, number.exponent));
    if (real) return number.isNegative ? -*real : *real;
    // Reached when the number does not fit the type. The count of significant digits plus the
    // exponent gives its magnitude: 1e-400 yields 1 - 400 = -399 and becomes 0, while 1e400 yields
    // 401 and fails.
    const auto significant = std::ssize(number.digits) - static_cast<int>(number.digits.find_first_not_of('0'));
    const bool isTooSmall = significant + number.exponent < 0;
    return isTooSmall ? std::optional<Real>(0) : std::nullopt;
}

template <class Integer>
std::optional<Integer> ToInteger(Decimal number) {
    // Zero is settled first, because "0e-5" would run out of digits in the loop below. Any other
    // number has a nonzero digit that stops the loop in time.
    if (number.digits.find_first_not_of('0') == std::string::npos) return 0;
    // Each negative power must be paid for with a trailing zero: "1.50e1" is "150" with exponent
    // -1 and gives 15, whereas "1.5" fails.
    for (; number.exponent < 0; ++number.exponent) {
        if (number.digits.back() != '0') return std::nullopt;
        number.digits.pop_back();
    }
    number.digits.append(number.exponent, '0');
    // The sign is added before parsing because the lowest value, such as -2147483648, has no
    // positive counterpart in its type.
    return engine::ParseNumber<Integer>((number.isNegative ? "-" : "") + number.digits);
}

template <class Number>
bool TryParse(std::string_view text, Number& val) {
    std::optional<Number> parsed;
    if (const auto number = ReadDecimal(text)) {
        if constexpr (std::is_integral_v<Number>) {
            parsed = ToInteger<Number>(*number);
        } else {
            parsed = ToReal<Number>(*number);
        }
    } else if constexpr (std::is_floating_point_v<Number>) {
        text = engine::Trim(text);
        // These names hold no digits, so ReadDecimal cannot read them. They must match in exact
        // case.
        if (text == "NaN" || text == "Infinity" || text == "-Infinity") parsed = engine::ParseNumber<Number>(text);
    }
    val = parsed.value_or(0);
    return parsed.has_value();
}

template <class Integer>
bool TryParseBits(std::string_view text, Integer& val) {
    text = engine::Trim(text);
    // Read as unsigned so that "FFFFFFFF" fits 32 bits and turns into -1 in the cast.
    // std::from_chars takes no "0x" prefix, and any leftover character fails the whole text.
    std::make_unsigned_t<Integer> bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    const bool isWhole = error == std::errc() && end == text.data() + text.size();
    val = isWhole ? static_cast<Integer>(bits) : 0;
    return isWhole;
}

/// The number between the characters at `open` and `close`.
bool TryParseIndex(std::string_view text, std::size_t open, std::size_t close, int& idx) {
    idx = -1;
    if (open == text.npos || close == text.npos || close <= open) return false;
    idx = engine::ParseNumber<int>(text.substr(open + 1, close - open - 1)).value_or(-1);
    // A negative index counts as a failure, which lets -1 stand for "none".
    return idx >= 0;
}

}  // namespace

bool Parsing::FindLine(std::string_view rawtext, const std::function<bool(std::string_view)>& where,
                       std::string_view& line) {
    line = {};
    if (rawtext.empty()) return false;
    const auto lines = engine::Split(rawtext, '\n');
    const auto found = std::ranges::find_if(lines, where);
    // `line` is a view and not a copy, so the raw text must outlive it.
    if (found != lines.end()) line = *found;
    return found != lines.end();
}

bool Parsing::TryParseFloat(std::string_view str, float& val) {
    return TryParse(str, val);
}

bool Parsing::TryParseDouble(std::string_view str, double& val) {
    return TryParse(str, val);
}

bool Parsing::TryParseInt32(std::string_view str, std::int32_t& val) {
    return TryParse(str, val);
}

bool Parsing::TryParseInt64(std::string_view str, std::int64_t& val) {
    return TryParse(str, val);
}

bool Parsing::TryParseHex(std::string_view str, std::int32_t& val) {
    return TryParseBits(str, val);
}

bool Parsing::TryParseHex(std::string_view str, std::int64_t& val) {
    return TryParseBits(str, val);
}

bool Parsing::TryParseNextIndex(std::string_view str, int& idx) {
    const std::size_t open = str.find('[');
    return TryParseIndex(str, open, str.find(']', open), idx);
}

bool Parsing::TryParseLastIndex(std::string_view str, int& idx, int& end) {
    // When there is no bracket, npos turns into -1 here.
    end = static_cast<int>(str.rfind('['));
    return TryParseLastIndex(str, idx);
}

bool Parsing::TryParseLastIndex(std::string_view str, int& idx) {
    return TryParseIndex(str, str.rfind('['), str.size() - 1, idx);
}

bool Parsing::TryParseTimezoneOffset(std::string_view str, float& hours) {
    hours = 0;
    std::size_t position = str.find_first_of(Strings::DIGITS);
    if (position == str.npos) return false;
    const std::size_t minus = str.substr(0, position).find('-');
    // A minus counts only directly before the first digit; one elsewhere in the prefix makes the
    // text unreadable.
    if (minus != str.npos && minus + 1 != position) return false;

    int wholeHours = 0;
    // "-0330" gives 3 hours from two digits and then 30 minutes, so -3.5. "+330" fails, since 33
    // is above 23.
    const int digits = PartialParsePositive(str, position, 2, 23, wholeHours);
    if (digits == 0) return false;
    position += digits;
    if (str.substr(position).starts_with(':')) ++position;
    int minutes = 0;
    // The result is ignored: missing minutes, or minutes above 59, count as 0.
    PartialParsePositive(str, position, 2, 59, minutes);

    // The sign is applied to the sum, so that the minutes follow the hours' direction.
    hours = (wholeHours + minutes / 60.f) * (minus == str.npos ? 1 : -1);
    return true;
}

bool Parsing::TryParseTimezoneOffset(std::string_view str, TimeSpan& span) {
    float hours = 0;
    const bool isRead = TryParseTimezoneOffset(str, hours);
    // A float cannot hold every number of minutes to the millisecond.
    span = TimeSpan::FromMinutes(std::round(hours * 60));
    return isRead;
}

bool Parsing::TryParseColor32(std::string_view hex, engine::Rgba32& color) {
    color = DefaultColor32;
    if (hex.size() < 2) return false;
    const bool hasHash = TakeFront(hex, "#");
    if ((TakeFront(hex, "0x") || TakeFront(hex, "0X")) && hex.size() < 2) return false;

    // With a width of 1 the same character serves as both halves of the byte: "#F80" gives FF, 88
    // and 00.
    const std::size_t width = hasHash && hex.size() <= 4 ? 1 : 2;
    // Set before the loop because a channel that cannot be read is left untouched.
    color = {0, 0, 0, 255};
    for (std::uint8_t* channel : {&color.r, &color.g, &color.b, &color.a}) {
        if (hex.size() < width || !TryParseHexByte(hex[0], hex[width - 1], *channel)) break;
        hex.remove_prefix(width);
    }
    return true;
}

int Parsing::PartialParsePositive(std::string_view str, std::size_t start, std::size_t len, int ceil, int& val) {
    val = 0;
    // The start is limited to the text's size, since substr throws beyond it; a start at the end
    // reads no digits and returns 0.
    std::string_view digits = str.substr(std::min(start, str.size()), len);
    digits = digits.substr(0, digits.find_first_not_of(Strings::DIGITS));
    const auto number = engine::ParseNumber<int>(digits);
    if (!number || *number > ceil) return 0;
    val = *number;
    return static_cast<int>(digits.size());
}

bool Parsing::TryParseHexByte(char hi, char lo, std::uint8_t& write) {
    // Both must start at 0, because TryParseHexNybble keeps the high bits it finds. `write`
    // changes only if both digits are good.
    std::uint8_t high = 0, low = 0;
    if (!TryParseHexNybble(hi, high) || !TryParseHexNybble(lo, low)) return false;
    write = static_cast<std::uint8_t>(high << 4 | low);
    return true;
}

bool Parsing::TryParseHexNybble(char ascii, std::uint8_t& write) {
    std::int32_t digit = 0;
    if (!TryParseHex(std::string_view(&ascii, 1), digit)) return false;
    write = static_cast<std::uint8_t>((write & 0xF0) | digit);
    return true;
}

}  // namespace core
