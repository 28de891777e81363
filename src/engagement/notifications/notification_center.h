#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engagement/notifications/notification.h"
#include "engine/base/event.h"
#include "engine/scene/routine.h"

namespace engagement {

/// One way to the system's notification service.
class INotificationCenterWrapper {
public:
    virtual ~INotificationCenterWrapper() = default;

    /// A notification that arrived while the game runs.
    engine::Event<const Notification&> OnNotificationReceivedCallback;
    /// One that the player tapped while the game runs, which brings the game to the front with it.
    engine::Event<const Notification&> OnNotificationOpenedCallback;

    virtual AuthorizationResult RequestResult() const = 0;
    virtual void Init() = 0;
    virtual void Dispose() = 0;
    /// Ends once the system has answered; RequestResult then holds the answer.
    virtual Routine RequestAuthorization() = 0;
    virtual void OpenNotificationSettings() = 0;
    virtual bool IsNotificationEnabled() = 0;
    virtual void ScheduleLocalNotification(const Notification& notification) = 0;
    virtual void CancelScheduledNotificationById(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void CancelAllDisplayedNotifications() = 0;
    /// Takes one from those the system still displays.
    virtual void CancelDisplayedNotificationById(int id) = 0;
    /// Whether this installation has asked the system for the permission before.
    virtual bool HasRequestedAuthorization() const = 0;
    virtual std::vector<Notification> GetAllDisplayedNotifications() = 0;
    virtual std::optional<Notification> GetLastClickedNotification() = 0;
};

/// The game's one facade over the system's notification service. Everything but the received callback works before
/// Init. Main thread only.
class NotificationCenter {
public:
    using ReceivedCallback = std::function<void(const Notification&)>;

    /// Raised at every initialisation.
    static inline engine::Event<> OnInit;

    static bool IsInit() { return _isInit; }
    /// Nothing when already initialised.
    static void Init(ReceivedCallback onNotificationReceivedCallback);
    static void Dispose();

    static Routine RequestAuthorization() { return Wrapper().RequestAuthorization(); }
    static AuthorizationResult RequestResult() { return Wrapper().RequestResult(); }
    static void OpenNotificationSettings() { Wrapper().OpenNotificationSettings(); }
    /// Whether the system lets the game post notifications at all.
    static bool IsNotificationEnabledInSystem() { return Wrapper().IsNotificationEnabled(); }
    static void ScheduleLocalNotification(const Notification& notification) {
        Wrapper().ScheduleLocalNotification(notification);
    }
    static void CancelScheduledNotificationById(int id) { Wrapper().CancelScheduledNotificationById(id); }
    static void CancelAllScheduledNotifications() { Wrapper().CancelAllScheduledNotifications(); }
    static void CancelAllDisplayedNotifications() { Wrapper().CancelAllDisplayedNotifications(); }
    static void CancelDisplayedNotificationById(int id) { Wrapper().CancelDisplayedNotificationById(id); }
    static bool HasRequestedAuthorization() { return Wrapper().HasRequestedAuthorization(); }
    static std::optional<Notification> GetLastClickedNotification() { return Wrapper().GetLastClickedNotification(); }
    static std::vector<Notification> GetAllDisplayedNotifications() { return Wrapper().GetAllDisplayedNotifications(); }

    /// Made on first use: the Android one where there is a Java side, else one without a service.
    static INotificationCenterWrapper& Wrapper();
    /// For tests; null goes back to the default on next use.
    static void SetWrapper(std::unique_ptr<INotificationCenterWrapper> wrapper);

private:
    static inline std::unique_ptr<INotificationCenterWrapper> _wrapper;
    static inline engine::ListenerId _receivedListener{};
    static inline bool _isInit = false;
};

}  // namespace engagement
