#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/time/date_time.h"

namespace core {

/// Conversions between a DateTime and the forms in which time is stored and exchanged.
class DateTimes {
public:
    static constexpr std::int64_t TicksPerMs = TimeSpan::TicksPerMillisecond;
    static constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = TimeSpan::TicksPerHour;
    static constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;

    static constexpr DateTime Epoch{DateTime::UnixEpochTicks, DateTimeKind::Utc};
    static constexpr DateTime SpreadsheetEpoch{599'264'352'000'000'000, DateTimeKind::Utc};

    // Midnights in UTC.
    static DateTime Today() { return DateTime::UtcNow().Date(); }
    static DateTime Tomorrow() { return Today().AddDays(1); }
    static DateTime Yesterday() { return Today().AddDays(-1); }
    static bool IsToday(std::int64_t ticks) { return ticks / TicksPerDay == Today().Ticks() / TicksPerDay; }

    /// "2024-01-01T00:00:00.0000000Z"; a local value ends in its offset, an unspecified one in nothing.
    static std::string ToISO8601(DateTime time);
    /// Exactly that form, or it throws FormatException. A text with a zone gives a local value.
    static DateTime FromISO8601(std::string_view text);
    /// "Mon, 01 Jan 2024 00:00:00 GMT", with the fields as they are, whatever the kind.
    static std::string ToRFC1123(DateTime time);
    static DateTime FromRFC1123(std::string_view text);

    // The default DateTime gives 0, and fractions are kept.
    static std::int64_t ToUnixTicks(DateTime time);
    static double ToUnixMillis(DateTime time);
    static double ToUnixSeconds(DateTime time);
    static double ToUnixDays(DateTime time);
    static double ToSpreadsheetDays(DateTime time);

    // In UTC; all but the first round to whole milliseconds. They throw for NaN and beyond the range of dates.
    static DateTime FromUnixTicks(std::int64_t ticks) { return Epoch.AddTicks(ticks); }
    static DateTime FromUnixMillis(double millis) { return Epoch.AddMilliseconds(millis); }
    static DateTime FromUnixSeconds(double seconds) { return Epoch.AddSeconds(seconds); }
    static DateTime FromUnixDays(double days) { return Epoch.AddDays(days); }

    // `local` only picks the clock that is read: the result counts in UTC either way.
    static double NowUnixMillis(bool local = false) { return ToUnixMillis(Now(local)); }
    static double NowUnixSeconds(bool local = false) { return ToUnixSeconds(Now(local)); }
    static double NowUnixDays(bool local = false) { return ToUnixDays(Now(local)); }
    static double NowSpreadsheetDays(bool local = false) { return ToSpreadsheetDays(Now(local)); }
    static DateTime Now(bool local) { return local ? DateTime::Now() : DateTime::UtcNow(); }

    /// Keeps the date in the stored preferences, as the 16 hexadecimal digits of its binary form.
    static void SetPrefs(DateTime value, const std::string& key);
    /// False and the default DateTime when the key holds none.
    static bool TryGetPrefs(const std::string& key, DateTime& value);
    static DateTime GetPrefs(const std::string& key);
};

}  // namespace core
