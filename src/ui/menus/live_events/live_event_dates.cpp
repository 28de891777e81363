/*
 * Turns an event's start and end, kept in epoch seconds, into text, as bare days for a given event
 * or with times for the running one.
 */
#include "ui/menus/live_events/live_event_dates.h"

#include "app/time/game_time.h"
#include "liveevents/events/live_event_manager.h"

namespace ui {

using app::GameTime;

std::string EventDates(const liveevents::SnakeLiveEvent& liveEvent) {
    // Both ends pass through local time, so the day shown depends on the time zone.
    return GameTime::FormatAbbreviatedDate(GameTime::ConvertEpochSecondsToLocalDateTime(liveEvent.StartDate)) + " - " +
           GameTime::FormatAbbreviatedDate(GameTime::ConvertEpochSecondsToLocalDateTime(liveEvent.EndDate));
}

std::string RunningEventDatesWithTimes() {
    const liveevents::SnakeLiveEvent* event = liveevents::LiveEventManager::RunningEvent();
    return event ? GameTime::FormatLocalTimeSpan(event->StartDate, event->EndDate) : "";
}

}  // namespace ui
