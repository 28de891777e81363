/*
 * Puts one lazily made notification service behind static calls. Wrapper() chooses the
 * implementation on first use; Init starts it, adds the received listener and raises OnInit, and
 * Dispose undoes the first two, with `_isInit` keeping the pair balanced. Replacing the service
 * goes through Dispose first.
 */
#include "engagement/notifications/notification_center.h"

#include "engagement/notifications/android_notification_center_wrapper.h"
#include "engine/java/java.h"

namespace engagement {
namespace {

/// For a host without a notification service: it allows everything and shows nothing.
class EditorNotificationCenterWrapper : public INotificationCenterWrapper {
public:
    // A default result has the status Granted, so callers without a service carry on as if the
    // player had agreed.
    AuthorizationResult RequestResult() const override { return {}; }
    void Init() override {}
    void Dispose() override {}
    Routine RequestAuthorization() override { co_return; }
    void OpenNotificationSettings() override {}
    bool IsNotificationEnabled() override { return true; }
    void ScheduleLocalNotification(const Notification&) override {}
    void CancelScheduledNotificationById(int) override {}
    void CancelAllScheduledNotifications() override {}
    void CancelAllDisplayedNotifications() override {}
    void CancelDisplayedNotificationById(int) override {}
    bool HasRequestedAuthorization() const override { return true; }
    std::vector<Notification> GetAllDisplayedNotifications() override { return {}; }
    std::optional<Notification> GetLastClickedNotification() override { return std::nullopt; }
};

}  // namespace

void NotificationCenter::Init(ReceivedCallback onNotificationReceivedCallback) {
    // A second call drops its callback too, so the first listener stays until Dispose.
    if (_isInit) return;
    INotificationCenterWrapper& wrapper = Wrapper();
    wrapper.Init();
    _receivedListener = wrapper.OnNotificationReceivedCallback.Add(std::move(onNotificationReceivedCallback));
    _isInit = true;
    // Raised last, so that a handler already finds IsInit() true and the service started.
    OnInit.Invoke();
}

void NotificationCenter::Dispose() {
    if (!_isInit) return;
    INotificationCenterWrapper& wrapper = Wrapper();
    wrapper.Dispose();
    wrapper.OnNotificationReceivedCallback.Remove(std::exchange(_receivedListener, {}));
    _isInit = false;
}

INotificationCenterWrapper& NotificationCenter::Wrapper() {
    if (!_wrapper) {
        if (engine::Java::IsAvailable()) {
            _wrapper = std::make_unique<AndroidNotificationCenterWrapper>();
        } else {
            _wrapper = std::make_unique<EditorNotificationCenterWrapper>();
        }
    }
    return *_wrapper;
}

void NotificationCenter::SetWrapper(std::unique_ptr<INotificationCenterWrapper> wrapper) {
    // Has to come before the assignment, because Dispose reaches the old service through
    // Wrapper().
    if (_isInit) Dispose();
    _wrapper = std::move(wrapper);
}

}  // namespace engagement
