#include <algorithm>
#include <array>
#include <memory>
#include <span>

#include <fmt/format.h>
#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/timezone.h>

#include "core/time/date_time.h"
#include "core/time/time_pattern.h"
#include "core/time/time_zone.h"
#include "engine/base/strings.h"

namespace core {

namespace {

using Piece = TimePattern::Piece;

constexpr std::array<std::string_view, 12> MonthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> DayNames{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
/// Three letters of a pattern ask for a short name, and an English one has that many.
constexpr int ShortName = 3;

std::string_view EnglishName(std::string_view name, const Piece& piece) {
    return piece.Width() == ShortName ? name.substr(0, ShortName) : name;
}

/// With plain blanks for the unbreakable ones, which few fonts have.
std::string ToUtf8(icu::UnicodeString text) {
    std::string utf8;
    return text.findAndReplace(u"\u202F", u" ").findAndReplace(u"\u00A0", u" ").toUTF8String(utf8);
}

/// The name of the month or of the weekday.
std::string NameOf(DateTime time, const Piece& piece, const std::string& culture) {
    const bool isMonth = piece.Letter() == 'M';
    const int index = isMonth ? time.Month() - 1 : static_cast<int>(time.DayOfWeek());
    if (!culture.empty()) {
        using Symbols = icu::DateFormatSymbols;
        UErrorCode status = U_ZERO_ERROR;
        const Symbols symbols(icu::Locale(culture.c_str()), "gregorian", status);
        const auto width = piece.Width() == ShortName ? Symbols::ABBREVIATED : Symbols::WIDE;
        int count = 0;
        if (U_SUCCESS(status) && isMonth) return ToUtf8(symbols.getMonths(count, Symbols::STANDALONE, width)[index]);
        if (U_SUCCESS(status)) return ToUtf8(symbols.getWeekdays(count, Symbols::STANDALONE, width)[index + 1]);
    }
    return std::string(EnglishName(isMonth ? MonthNames[index] : DayNames[index], piece));
}

std::string ZoneOf(DateTime time) {
    if (time.Kind() != DateTimeKind::Local) return time.Kind() == DateTimeKind::Utc ? "Z" : "";
    const TimeSpan offset = TimeZone::Local().UtcOffset(time);
    return offset.ToString(offset < TimeSpan::Zero ? "-hh:mm" : "+hh:mm");
}

std::string WritePiece(DateTime time, const Piece& piece, const std::string& culture) {
    const auto padded = [&](std::int64_t number) { return fmt::format("{:0{}}", number, piece.Width()); };
    switch (piece.Letter()) {
        case 'y': return padded(piece.Width() <= 2 ? time.Year() % 100 : time.Year());
        case 'M': return piece.Width() < ShortName ? padded(time.Month()) : NameOf(time, piece, culture);
        case 'd': return piece.Width() < ShortName ? padded(time.Day()) : NameOf(time, piece, culture);
        case 'H': return padded(time.Hour());
        case 'h': return padded((time.Hour() + 11) % 12 + 1);
        case 'm': return padded(time.Minute());
        case 's': return padded(time.Second());
        case 'f': return time.TimeOfDay().ToString(piece.text);
        case 't': return std::string(time.Hour() < 12 ? "AM" : "PM").substr(0, piece.Width());
        case 'K': return ZoneOf(time);
        default: return std::string(piece.text);
    }
}

/// Gathers the fields of a date from a text, one piece of a pattern at a time.
class DateReader {
public:
    explicit DateReader(std::string_view text) : _rest(text) {}

    bool Read(const Piece& piece) {
        const int width = piece.Width();
        switch (piece.Letter()) {
            case 'y': return ReadNumber(width, 4, 1, 9999, _year);
            case 'M':
                return width < ShortName ? ReadNumber(width, 2, 1, 12, _month) : ReadName(MonthNames, piece, _month);
            case 'd':
                return width < ShortName ? ReadNumber(width, 2, 1, 31, _day) : ReadName(DayNames, piece, _weekday);
            case 'H': return ReadNumber(width, 2, 0, 23, _hour);
            case 'm': return ReadNumber(width, 2, 0, 59, _minute);
            case 's': return ReadNumber(width, 2, 0, 59, _second);
            case 'f': return ReadFraction(width);
            case 'K': return ReadZone();
            default: return Skip(piece.text);
        }
    }

    std::optional<DateTime> Result() const {
        if (!_rest.empty() || _day > DateTime::DaysInMonth(_year, _month)) return std::nullopt;
        const DateTime time = DateTime(_year, _month, _day, _hour, _minute, _second).AddTicks(_fraction);
        if (_weekday != 0 && _weekday - 1 != static_cast<int>(time.DayOfWeek())) return std::nullopt;
        if (!_offset) return time;
        return DateTime::Clamped(time.Ticks() - _offset->Ticks(), DateTimeKind::Utc).ToLocalTime();
    }

private:
    bool Skip(std::string_view text) {
        if (!_rest.starts_with(text)) return false;
        _rest.remove_prefix(text.size());
        return true;
    }

    bool ReadNumber(int minDigits, int maxDigits, int min, int max, int& number) {
        const std::string_view digits = _rest.substr(0, _rest.find_first_not_of("0123456789")).substr(0, maxDigits);
        number = engine::ParseNumber<int>(digits).value_or(-1);
        return std::ssize(digits) >= minDigits && number >= min && number <= max && Skip(digits);
    }

    /// Counts from 1.
    bool ReadName(std::span<const std::string_view> names, const Piece& piece, int& number) {
        const auto found = std::ranges::find_if(names, [&](auto name) { return Skip(EnglishName(name, piece)); });
        number = static_cast<int>(found - names.begin()) + 1;
        return found != names.end();
    }

    bool ReadFraction(int digits) {
        if (!ReadNumber(digits, digits, 0, TimeSpan::TicksPerSecond - 1, _fraction)) return false;
        _fraction *= TicksPerDecimal(digits);
        return true;
    }

    bool ReadZone() {
        if (Skip("Z")) {
            _offset = TimeSpan::Zero;
            return true;
        }
        const int sign = Skip("+") ? 1 : Skip("-") ? -1 : 0;
        if (sign == 0) return true;
        int hours = 0, minutes = 0;
        if (!ReadNumber(2, 2, 0, 14, hours) || !Skip(":") || !ReadNumber(2, 2, 0, 59, minutes)) return false;
        _offset = TimeSpan(sign * hours, sign * minutes, 0);
        return true;
    }

    std::string_view _rest;
    int _year = 1, _month = 1, _day = 1, _weekday = 0;
    int _hour = 0, _minute = 0, _second = 0, _fraction = 0;
    std::optional<TimeSpan> _offset;
};

}  // namespace

std::string DateTime::ToString(std::string_view pattern, const std::string& culture) const {
    std::string text;
    TimePattern pieces(pattern);
    for (Piece piece; pieces.Next(piece);) text += WritePiece(*this, piece, culture);
    return text;
}

std::string DateTime::ToShortTimeString(const std::string& culture) const {
    using icu::DateFormat;
    const std::unique_ptr<DateFormat> format(
        culture.empty() ? nullptr : DateFormat::createTimeInstance(DateFormat::kShort, icu::Locale(culture.c_str())));
    if (!format) return ToString("HH:mm");
    format->setTimeZone(*icu::TimeZone::getGMT());
    icu::UnicodeString text;
    return ToUtf8(format->format(TimeOfDay().TotalMilliseconds(), text));
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view pattern) {
    DateReader reader(text);
    TimePattern pieces(pattern);
    for (Piece piece; pieces.Next(piece);) {
        if (!reader.Read(piece)) return std::nullopt;
    }
    return reader.Result();
}

}  // namespace core
