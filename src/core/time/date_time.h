#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/time_span.h"

namespace core {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// What a calendar and a clock read, from the year 1 to 9999, in ticks of 100 ns, and which clock that was. Comparing
/// and subtracting look at the ticks alone. Whatever would leave the range throws std::out_of_range.
class DateTime {
public:
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    static const DateTime MinValue, MaxValue;

    constexpr DateTime() = default;
    constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
        : _ticks(ticks), _kind(kind) {
        if (!IsInRange(ticks)) ThrowOutOfRange();
    }
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             DateTimeKind kind = DateTimeKind::Unspecified);

    // From the engine's wall clock.
    static DateTime UtcNow();
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    /// The local date; DateTimes::Today() is the one in UTC.
    static DateTime Today() { return Now().Date(); }

    static constexpr bool IsInRange(std::int64_t ticks) { return ticks >= 0 && ticks <= MaxTicks; }
    /// For ticks that come from outside: the nearest date there is.
    static DateTime Clamped(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    static int DaysInMonth(int year, int month);

    constexpr std::int64_t Ticks() const { return _ticks; }
    constexpr DateTimeKind Kind() const { return _kind; }
    /// The same reading, taken as that of another clock.
    constexpr DateTime WithKind(DateTimeKind kind) const { return DateTime(_ticks, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    /// From 1.
    int DayOfYear() const;
    core::DayOfWeek DayOfWeek() const;
    constexpr int Hour() const { return TimeOfDay().Hours(); }
    constexpr int Minute() const { return TimeOfDay().Minutes(); }
    constexpr int Second() const { return TimeOfDay().Seconds(); }
    constexpr int Millisecond() const { return TimeOfDay().Milliseconds(); }
    constexpr TimeSpan TimeOfDay() const { return TimeSpan(_ticks % TimeSpan::TicksPerDay); }
    /// The midnight that began this day.
    constexpr DateTime Date() const { return DateTime(_ticks - TimeOfDay().Ticks(), _kind); }

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double count) const { return *this + TimeSpan::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }
    /// A day that the month lacks becomes its last.
    DateTime AddMonths(int count) const;

    /// An unspecified value is taken as local. Never throws.
    DateTime ToUniversalTime() const;
    /// An unspecified value is taken as UTC. Never throws.
    DateTime ToLocalTime() const;

    /// The kind in the top two bits, and below them the ticks; those of a local value are stored as UTC.
    std::int64_t ToBinary() const;
    static std::optional<DateTime> FromBinary(std::int64_t binary);

    /// The fields of a pattern are yyyy yy, MMMM MMM MM M, dddd ddd dd d, HH H hh h, mm m, ss s, f to fffffff, tt
    /// (AM or PM) and K (the zone: "Z", "+01:00" or nothing). Text in quotes, a character after a backslash and
    /// anything else stand for themselves. Names are those of `culture`, such as "pt-BR"; without one, English.
    std::string ToString(std::string_view pattern = "MM/dd/yyyy HH:mm:ss", const std::string& culture = "") const;
    /// Hours and minutes as that culture writes them; without one, "HH:mm".
    std::string ToShortTimeString(const std::string& culture = "") const;
    /// Reads what ToString writes without a culture, except for yy, hh and tt. A zone gives a local value.
    static std::optional<DateTime> TryParseExact(std::string_view text, std::string_view pattern);

    DateTime operator+(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(_ticks - other._ticks); }
    DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
    DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

    constexpr bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    constexpr std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    [[noreturn]] static void ThrowOutOfRange();

    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
    /// When clocks go back, a reading comes twice and is taken as the later one. ToLocalTime notes here how much
    /// earlier it really was, so that converting back is exact.
    std::int32_t _minutesEarlier = 0;
};

inline constexpr DateTime DateTime::MinValue;
inline constexpr DateTime DateTime::MaxValue{MaxTicks};

}  // namespace core
