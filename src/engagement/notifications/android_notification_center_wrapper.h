#pragma once

#include "engagement/notifications/notification_center.h"
#include "engine/java/java.h"

namespace engagement {

/// The Android side of the centre: the platform's notification service (channel, sending by id, cancelling, the
/// tapped notification, the permission and its settings screen) together with the maker's notification plug-in (the
/// system switch and the notifications still displayed).
class AndroidNotificationCenterWrapper : public INotificationCenterWrapper {
public:
    static constexpr const char* LOCAL_NOTIFICATION_CHANNEL_ID = "snake_halvane_local_notifications_channel";
    static constexpr const char* REMOTE_NOTIFICATION_CHANNEL_ID = "fcm_fallback_notification_channel";
    static constexpr const char* POST_NOTIFICATIONS_PERMISSION = "android.permission.POST_NOTIFICATIONS";
    /// A stored int: every permission request of the installation.
    static constexpr const char* NUMBER_OF_PERMISSION_PROMPTS = "number_of_permission_prompts";
    static constexpr const char* NOTIFICATION_SERVICE = "com.orvane.engine.notifications.AndroidNotificationCenter";
    static constexpr const char* ANDROID_NOTIFICATION_PLUGIN =
        "com.orvane.engineplugins.notifications.AndroidNotificationPlugin";
    static constexpr const char* SMALL_ICON = "app_icon_small";

    /// The platform's answers to a permission request.
    enum class PermissionStatus { NotRequested, Allowed, Denied, DeniedDontAskAgain, RequestPending, BlockedForApp };

    AuthorizationResult RequestResult() const override { return _requestResult; }
    void Init() override;
    void Dispose() override;
    Routine RequestAuthorization() override;
    void OpenNotificationSettings() override;
    bool IsNotificationEnabled() override;
    void ScheduleLocalNotification(const Notification& notification) override;
    void CancelScheduledNotificationById(int id) override;
    void CancelAllScheduledNotifications() override;
    void CancelAllDisplayedNotifications() override;
    void CancelDisplayedNotificationById(int id) override;
    /// Once the stored count of requests has grown.
    bool HasRequestedAuthorization() const override;
    std::vector<Notification> GetAllDisplayedNotifications() override;
    std::optional<Notification> GetLastClickedNotification() override;

    /// The status the game takes from a platform answer; blocked for the app is a refusal.
    static RequestStatus MapStatus(PermissionStatus status);
    /// The intent data of a record, and back. Malformed data reads as absent.
    static std::string IntentData(const engagement::UserInfo& userInfo);
    static std::optional<engagement::UserInfo> ParseIntentData(std::string_view json);
    /// A notification that the plug-in reports as displayed.
    static Notification FromDisplayed(const engine::JavaObject& displayed);
    /// The notification that an intent carries.
    static Notification FromIntent(const engine::JavaObject& intent);

private:
    engine::JavaObject Service() const;
    engine::JavaObject Plugin();
    void RegisterNotificationChannels() const;

    engine::JavaObject _plugin;
    engine::JavaObject _listener;
    AuthorizationResult _requestResult;
};

}  // namespace engagement
