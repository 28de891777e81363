#pragma once

#include <optional>

#include "analytics/sessions/session.h"
#include "player/profile/profile_records.h"

namespace analytics {

/// The play sessions: each is one stretch in the foreground. Their count belongs to the device, and the counts of days
/// on which one began belong to the player's profile.
class AnalyticsSession {
public:
    static constexpr char SessionCountKey[] = "sessionCount";

    /// Does nothing while a session is running.
    static void Start();
    static void Stop();
    /// Back to how it is at launch.
    static void Reset();

    static int SessionCount();
    static void SetSessionCount(int count);
    /// Of the running session so far, or of the last one.
    static float SessionDurationInMinutes() { return _session.DurationInMinutes(); }
    /// Days played by the server's calendar; 1 before the first session.
    static int SessionNumberOfDays();
    /// The same by the device's calendar.
    static int SessionDeviceNumberOfDays();

private:
    static void CountDays();
    static void StartLoginTracker();
    static void StartDeviceLoginTracker();

    static inline Session _session;
    // Copies, because the profile is replaced when it is switched, merged or reset.
    static inline std::optional<player::DailyLoginTracker> _tracker;
    static inline std::optional<player::DailyLoginTracker> _deviceTracker;
    static inline bool _isAwaitingProfile = false;
};

}  // namespace analytics
