#pragma once

#include <cstdint>
#include <string>

namespace liveevents {
class SnakeLiveEvent;
}

namespace engagement {

/// A reminder defined in code rather than by the configuration.
class LocalNotificationAction {
public:
    virtual ~LocalNotificationAction() = default;

    virtual int ID() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual std::string Title() const = 0;
    virtual std::string Message() const = 0;
    /// From now.
    virtual std::int64_t DelayMillis() const = 0;
};

/// "Come back for more mass". Never enabled, but its delay skips the weekdays that the configuration cancels.
class MoreMassLocalNotification : public LocalNotificationAction {
public:
    static constexpr std::int64_t SecondsInADay = 86400;
    static constexpr int NumberOfDaysInAWeek = 7;

    int ID() const override { return 1; }
    bool IsEnabled() const override { return false; }
    std::string Title() const override;
    std::string Message() const override;
    std::int64_t DelayMillis() const override;

    /// The delay in milliseconds, moved past cancelled weekdays by at most six days.
    static std::int64_t ScheduleLocalNotification();
    /// In seconds; always moves at least one day.
    static std::int64_t RescheduleNotification(std::int64_t delaySeconds);
    static bool IsNumberOfCanceledDaysValid();
};

/// The live event ends soon and skins are still to win.
class EventSkinReminderLocalNotification : public LocalNotificationAction {
public:
    explicit EventSkinReminderLocalNotification(const liveevents::SnakeLiveEvent& event) : _event(event) {}

    int ID() const override { return 3; }
    bool IsEnabled() const override;
    std::string Title() const override;
    std::string Message() const override;
    std::int64_t DelayMillis() const override;

private:
    const liveevents::SnakeLiveEvent& _event;
};

/// The weekly nudge, on the coming Saturday at 16:00 of the player's calendar.
class WeeklyLiveEventLocalNotification : public LocalNotificationAction {
public:
    explicit WeeklyLiveEventLocalNotification(const liveevents::SnakeLiveEvent& event) : _event(event) {}

    int ID() const override { return 4; }
    bool IsEnabled() const override;
    std::string Title() const override;
    std::string Message() const override;
    std::int64_t DelayMillis() const override { return SecondsBeforeSendingNotification() * 1000; }

    static std::int64_t SecondsBeforeSendingNotification();

private:
    const liveevents::SnakeLiveEvent& _event;
};

/// Turns the configured reminders into scheduled notifications. Stateless; main thread only.
class LocalNotificationScheduler {
public:
    /// Every enabled row of the configuration, in table order; a row without a valid time is skipped with a warning.
    static void ScheduleLocalNotifications();
    /// The active live event's two reminders.
    static void ScheduleActiveLiveEventNotifications();
    static void CancelAllScheduledLocalNotification();
};

}  // namespace engagement
