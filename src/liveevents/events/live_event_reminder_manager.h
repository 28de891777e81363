#pragma once

#include <string>
#include <string_view>

namespace liveevents {

class SnakeLiveEvent;

/// Remembers, in the profile, the coming event that the player asked to be reminded of; that also stops its
/// announcement.
class LiveEventReminderManager {
public:
    static void OnTriggerReminder();
    static bool HasTriggeredReminder(std::string_view loggingId);
    static bool HasTriggeredReminderInCurrentEvent();
};

/// The texts that several event screens share.
class LiveEventTextHelper {
public:
    /// The days until the coming event, rounded up; empty without an event.
    static std::string GetReminderString();
    /// The running event's start and end with their times and the device's zone; empty without an event.
    static std::string GetEventDurationString();
    /// An event's first and last day; empty for none.
    static std::string GetEventDurationString(const SnakeLiveEvent* liveEvent);
};

}  // namespace liveevents
