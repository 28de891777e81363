#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/time/date_time.h"
#include "core/time/time_zone.h"

namespace app {

/// The game's clocks and calendar. Two time lines meet here: Unix seconds, and shifted seconds, which count the
/// device's wall clock from 1970 as if it were UTC. Compare a shifted value only with another.
class GameTime {
public:
    using DateTime = core::DateTime;

    static constexpr int SecondsInADay = 86400;
    static constexpr std::int64_t TicksPerSecond = core::TimeSpan::TicksPerSecond;
    static constexpr const char* PST_TIMEZONE_ID_LOCATION = "US/Pacific";
    static constexpr DateTime EpochStartDate{DateTime::UnixEpochTicks, core::DateTimeKind::Utc};

    /// Seconds that the last pause lasted, as told to OnApplicationPause.
    static inline float DeltaTimeSinceLastPause = 0;

    // The server's clock, in Unix seconds and UTC.
    static std::int64_t ServerTimeStamp();
    static bool IsServerTimeAvailable();
    /// Only until this run has fetched it.
    static void RequestServerTime();
    static DateTime ServerTimeNow() { return ConvertEpochSecondsToSystemDateTime(ServerTimeStamp()); }
    static std::int64_t ServerTimeNowTicksInSecond() { return ConvertToEpochTicksInSecond(ServerTimeNow()); }
    /// The start of the server's UTC day.
    static std::int64_t ServerTimeTodayMidnightTicksInSecond();

    // The server's clock in the device's zone, in shifted seconds.
    static DateTime ServerTimeNowWithTimezoneOffset();
    static std::int64_t ServerTimeNowWithTimezoneOffsetTicksInSecond();
    /// The start of the player's day.
    static std::int64_t ServerTimeTodayWithTimezoneOffset();

    // The device's clock in UTC.
    /// Unix seconds.
    static std::int64_t GetCurrentTimestamp() { return ConvertToEpochTicksInSecond(Ticks()); }
    /// Unix seconds too, whatever the name says.
    static std::int64_t EpochUtcTicks() { return GetCurrentTimestamp(); }
    /// Since the year 1.
    static std::int64_t Ticks() { return DateTime::UtcNow().Ticks(); }
    static std::int64_t TicksInSecond() { return Ticks() / TicksPerSecond; }
    static DateTime Date() { return DateTime::UtcNow().Date(); }
    static int Year() { return Date().Year(); }
    static int DayOfYear() { return Date().DayOfYear(); }

    // The device's wall clock, shifted.
    static std::int64_t EpochTicks() { return ConvertToEpochTicks(DateTime::Now()); }
    static std::int64_t EpochTicksInSecond() { return EpochTicks() / TicksPerSecond; }
    static std::int64_t TodayMidnightTicksInSecond() { return ConvertToEpochTicksInSecond(DateTime::Today()); }
    /// Marked as UTC.
    static DateTime LocalTimeNow() { return ConvertEpochSecondsToSystemDateTime(EpochTicksInSecond()); }
    static core::TimeZone LocalDeviceTimezone() { return core::TimeZone::Local(); }
    /// The standard name of the device's zone, in the game's language as the dates beside it are.
    static std::string LocalTimezoneStandardName();

    // These ignore the date's kind, so a wall-clock date gives a shifted value.
    static std::int64_t ConvertToEpochTicks(DateTime date) { return date.Ticks() - DateTime::UnixEpochTicks; }
    static std::int64_t ConvertToEpochTicksInSecond(DateTime date) { return ConvertToEpochTicksInSecond(date.Ticks()); }
    static std::int64_t ConvertToEpochTicksInSecond(std::int64_t ticks);
    /// In UTC. A value before 1970 gives 1970, and one beyond the calendar its end.
    static DateTime ConvertEpochSecondsToSystemDateTime(std::int64_t epochSeconds);
    /// The device's wall clock at that second. A value before 1970 gives 1970, in UTC.
    static DateTime ConvertEpochSecondsToLocalDateTime(std::int64_t epochSeconds);
    /// Zero when `toTimestamp` is the earlier.
    static core::TimeSpan TimeSpanBetween(std::int64_t fromTimestamp, std::int64_t toTimestamp);
    /// Seconds from `date2` to `date1`.
    static double GetElapsedTime(DateTime date1, DateTime date2) { return (date1 - date2).TotalSeconds(); }

    /// Day and month as the game's language writes them: "Mar 5".
    static std::string FormatAbbreviatedDate(DateTime date);
    /// "Mar 5 @ 4:30 PM" in the device's zone; by default in the culture of the game's language.
    static std::string GetFormattedLocalTime(DateTime dateTime, std::optional<std::string> culture = std::nullopt);
    /// From one moment to another, in Unix seconds, as the device's clock reads them: "Oct 18 @ 2:00 AM - Nov 1 @
    /// 1:00 AM GMT+2" names the zone in force at both; when summer time begins or ends between them, each time is
    /// followed by its own.
    static std::string FormatLocalTimeSpan(std::int64_t startSeconds, std::int64_t endSeconds);
    /// "Mar 5 @ 4:30 PM PST", in standard time all year.
    static std::string GetFormattedStartDatePST(DateTime eventDateStart);
    static std::string GetFormattedEndDatePST(DateTime eventDateEnd) { return GetFormattedStartDatePST(eventDateEnd); }
    // With the patterns of DateTime::ToString, in English.
    static std::string GetFormattedMonth(std::string_view format) { return DateTime::UtcNow().ToString(format); }
    static std::string GetFormattedMonthForDate(DateTime date, std::string_view format) {
        return date.ToString(format);
    }
    static std::string GetFormattedYearForDate(DateTime date, std::string_view format) { return date.ToString(format); }

    // Real seconds since launch. One that is read before it was set is set to now; one set to 0, at launch, stays 0.
    static float LoadingTime() { return MarkOnce(_loadingTime); }
    static void SetLoadingTime(float seconds) { _loadingTime = seconds; }
    static float LaunchScreenWatchTimeStart() { return MarkOnce(_launchScreenWatchTimeStart); }
    static void SetLaunchScreenWatchTimeStart(float seconds) { _launchScreenWatchTimeStart = seconds; }
    static float LaunchScreenWatchTimeEnd() { return MarkOnce(_launchScreenWatchTimeEnd); }
    static void SetLaunchScreenWatchTimeEnd(float seconds) { _launchScreenWatchTimeEnd = seconds; }

    static float DeltaTime();
    // Stop and restart game time.
    static void Pause();
    static void Resume();
    /// The engine does not call this by itself.
    static void OnApplicationPause(bool isPaused);

    /// Loads the time zone's rules on a worker, ahead of their first use.
    static void OnSubsystemRegistration();

private:
    static float MarkOnce(std::optional<float>& moment);

    static inline std::optional<float> _loadingTime;
    static inline std::optional<float> _launchScreenWatchTimeStart;
    static inline std::optional<float> _launchScreenWatchTimeEnd;
    static inline std::int64_t _whenWasLastPause = 0;
};

/// Unix time by the device's clock, in the forms that saves and analytics use.
class DateTimeUtil {
public:
    using DateTime = core::DateTime;

    static DateTime GetEpochStartDate() { return GameTime::EpochStartDate; }
    static core::TimeSpan GetTimeSpanBetweedDates(DateTime referenceDate, DateTime dateToCompare) {
        return dateToCompare - referenceDate;
    }
    static std::int32_t GetCurrentTimestamp() { return ParseToTimestamp(DateTime::UtcNow()); }
    static double GetCurrentTimestampMilliseconds();
    static double GetUnixTimeStamp() { return static_cast<double>(GameTime::GetCurrentTimestamp()); }
    /// Takes the date's reading as it is, whatever its kind. Beyond 32 bits it gives the nearest value.
    static std::int32_t ParseToTimestamp(DateTime date);
    static double GetTimeElapsed(DateTime date1, DateTime date2) { return GameTime::GetElapsedTime(date1, date2); }
    /// In UTC. Beyond the calendar it gives the nearest date.
    static DateTime GetDateTimeFromTimeStamp(std::int64_t timeStamp);
};

}  // namespace app
