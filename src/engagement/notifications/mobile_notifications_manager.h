#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engagement/notifications/notification.h"
#include "engine/scene/routine.h"

namespace app {
struct LocalNotificationConfig;
}

namespace engagement {

class LocalNotificationAction;

/// How the game schedules a notification and reports what becomes of it, to the games SDK and to analytics. It keeps
/// no state of its own. Main thread only.
class MobileNotificationsManager {
public:
    /// How often the system's own permission dialog may be shown.
    static constexpr int MAX_SYSTEM_ALLOWED_PROMPTS = 2;

    static AuthorizationResult RequestResult();
    /// Asks for the permission; only when it is granted, initialises the centre and then calls `onPermissionGranted`.
    static Routine InitNotificationCenter(std::function<void()> onPermissionGranted = {});
    static Routine RequestAuthorization(std::function<void()> onPermissionGranted);
    static void Dispose();
    static bool IsNotificationEnabled();

    /// Schedules it and reports it to the games SDK as scheduled.
    static void ScheduleLocalNotification(const Notification& notification);
    static void CancelAllScheduledNotifications();
    static void CancelAllDisplayedNotifications();
    static void CancelDisplayedNotificationById(int id);
    static std::optional<Notification> GetLastClickedNotification();
    static std::vector<Notification> GetAllDisplayedNotifications();

    static void OnLocalNotificationReceived(const Notification& notification);
    static void OnLocalNotificationOpened(const Notification& notification);

    /// A configured row's record; nullopt, with a warning, for a row without a valid fire time.
    static std::optional<Notification> CreateNotification(const app::LocalNotificationConfig& row);
    static Notification CreateNotification(const LocalNotificationAction& action);

    // The fire times, in local time; none when the calendar cannot hold it. A time of day is HHMM, where minutes above
    // 59 count as 59 and hours are not capped.
    static std::optional<core::DateTime> FixedDayTrigger(int dayOfWeek, int timeOfDay);
    static std::optional<core::DateTime> DaysAfterSessionTrigger(int daysAfter, int timeOfDay);
    /// On the next starting event's day in the player's zone, moved by `dayOffSet` days; none once that has passed.
    static std::optional<core::DateTime> RemindMeTimeTrigger(int dayOffSet, int timeOfDay);
    /// The local time of the moment `delay` from now: across a change to or from summer time the wall clock moves by
    /// an hour more or less than the delay.
    static core::DateTime LocalTimeAfter(core::TimeSpan delay);
    /// A notification without text that sets the app's badge.
    static std::optional<Notification> DailyRedBadge(int daysAfter, int timeOfDay);

    /// A record's tracking data: local, with a new GUID.
    static engagement::UserInfo NewLocalUserInfo(int campaignId);
};

}  // namespace engagement
