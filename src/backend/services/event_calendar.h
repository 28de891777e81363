#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace backend {

/// One event of the rolling calendar. The same stretch of time always gives the same id, dates and theme.
struct CalendarEvent {
    /// Above 21 and rising with the dates.
    int id = 0;
    /// Unix seconds. An event ends the second the next one starts.
    std::int64_t startDate = 0;
    std::int64_t endDate = 0;
    /// One of CalendarThemes.
    std::string_view theme;
};

/// The event that has ended last, the one that runs, and the one to come.
struct EventCalendar {
    CalendarEvent previous;
    CalendarEvent current;
    CalendarEvent next;
};

/// The themes take turns in this order.
inline constexpr std::array<std::string_view, 3> CalendarThemes = {"frost", "jungle", "neon"};
/// Events follow one another without a gap, a week each, from Monday 1 January 2024, 00:00 UTC.
inline constexpr std::int64_t CalendarStart = 1704067200;
inline constexpr std::int64_t CalendarEventLength = 7 * 86400;

/// The calendar as it stands at `now` (Unix seconds of the server's clock). Event k of the calendar, starting at
/// CalendarStart + k weeks, has the id 100 + k and the theme CalendarThemes[(k + seed) % 3]; so the seed only turns
/// the rotation, and ids and dates depend on the time alone. Times before the calendar's start read as its second
/// week, so that there is always an event that has ended.
EventCalendar EventCalendarAt(std::int64_t now, std::uint64_t seed);

}  // namespace backend
