#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engagement/notifications/notification.h"

namespace engagement {

/// When an event runs, in UTC.
struct EventRun {
    core::DateTime start;
    core::DateTime end;
};

/// Of the game's own notifications still displayed, those that no longer hold: a quest's notice once its skin's
/// quest is not the one that runs (or, with the running quest unknown, once its slot is over), one that speaks of
/// today once that day is over, one about an event or its board once the events that ran when it came have ended,
/// and, of several of one kind, all but the newest. Push messages are left alone. `now` is local time;
/// `questSlotSeconds` is how long a limited quest runs; `events` are the events known; `questSkin` is the skin whose
/// quest runs, when the quests are known.
std::vector<int> OutdatedNotifications(std::span<const Notification> displayed, core::DateTime now,
                                       std::int64_t questSlotSeconds, std::span<const EventRun> events = {},
                                       std::optional<int> questSkin = std::nullopt);

/// Takes the outdated ones from what the system displays.
void PutAwayOutdatedNotifications();

}  // namespace engagement
