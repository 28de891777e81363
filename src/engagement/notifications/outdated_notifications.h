#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engagement/notifications/notification.h"

namespace engagement {

/// Of the game's own notifications still displayed, those that no longer hold: a quest's notice once its slot is
/// over, one that speaks of today once that day is over, and, of several of one kind, all but the newest. Push
/// messages are left alone. `now` is local time; `questSlotSeconds` is how long a limited quest runs.
std::vector<int> OutdatedNotifications(std::span<const Notification> displayed, core::DateTime now,
                                       std::int64_t questSlotSeconds);

/// Takes the outdated ones from what the system displays.
void PutAwayOutdatedNotifications();

}  // namespace engagement
