#pragma once

#include <string>

namespace liveevents {
class SnakeLiveEvent;
}

// How the event screens write an event's dates for the player, in the game's language and the device's time zone.
namespace ui {

/// Its first and last day, as "Mar 3 - Mar 10".
std::string EventDates(const liveevents::SnakeLiveEvent& liveEvent);
/// The running event's start and end with their times, and the zone's name; empty without one.
std::string RunningEventDatesWithTimes();

}  // namespace ui
