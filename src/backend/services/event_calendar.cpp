#include "backend/services/event_calendar.h"

#include <algorithm>
#include <limits>

#include "engine/base/saturating.h"

namespace backend {
namespace {

constexpr int FirstEventId = 100;

CalendarEvent EventAt(std::int64_t index, std::uint64_t seed) {
    const std::int64_t start = CalendarStart + index * CalendarEventLength;
    const auto theme = (static_cast<std::uint64_t>(index) + seed % CalendarThemes.size()) % CalendarThemes.size();
    return {.id = FirstEventId + static_cast<int>(index),
            .startDate = start,
            .endDate = start + CalendarEventLength,
            .theme = CalendarThemes[theme]};
}

}  // namespace

EventCalendar EventCalendarAt(std::int64_t now, std::uint64_t seed) {
    const std::int64_t since = engine::SaturatingSubtract(now, CalendarStart);
    // The last event whose id, and whose next one's, an int holds; its dates are far from the ends of the range.
    constexpr std::int64_t LastIndex = std::numeric_limits<int>::max() - FirstEventId - 1;
    const std::int64_t index = since < CalendarEventLength ? 1 : std::min(since / CalendarEventLength, LastIndex);
    return {EventAt(index - 1, seed), EventAt(index, seed), EventAt(index + 1, seed)};
}

}  // namespace backend
