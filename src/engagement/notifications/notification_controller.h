#pragma once

#include "app/prefs/prefs_manager.h"
#include "engagement/notifications/local_notification_type.h"
#include "engine/scene/component.h"
#include "ui/menus/banners/center_banner.h"
#include "ui/shell/popups/localized_native_popup.h"

namespace game {
struct OnGameStateChangedEvent;
}

namespace engagement {

struct Notification;

/// The pre-prompts that ask the player, in the game's own words, before the system asks for the permission.
class NotificationPermissionsRequestPopups : public engine::Component {
public:
    /// Each marks the popup as the one showing.
    ui::LocalizedNativePopup* GetSettingsNotificationRequest();
    /// Null, with the mark unchanged, for a value that is no step.
    ui::LocalizedNativePopup* GetForStep(app::NotificationRequestPopupStep step);
    ui::LocalizedNativePopup* GetCurrentShowing() const { return _currentShowing; }
    void DismissCurrentShowing();

private:
    Ref<ui::LocalizedNativePopup> _SettingsPushNotificationPopup;
    Ref<ui::LocalizedNativePopup> _NormalGameStepNotificationRequestPopup;
    Ref<ui::LocalizedNativePopup> _LiveEventGameStepNotificationRequestPopup;
    Ref<ui::LocalizedNativePopup> _DailyChallengeStepNotificationRequestPopup;
    Ref<ui::LocalizedNativePopup> _currentShowing;

    DESCRIBE(NotificationPermissionsRequestPopups, (engine::Component), _SettingsPushNotificationPopup,
             _NormalGameStepNotificationRequestPopup, _LiveEventGameStepNotificationRequestPopup,
             _DailyChallengeStepNotificationRequestPopup)
};

/// The player's notification opt-in. It decides it on the first launch and follows the setting afterwards, asks for
/// the system's permission behind a pre-prompt of its own, schedules the reminders when the game goes to the
/// background and cancels them when it comes back, and reports the notifications that were shown or that opened it.
class NotificationController : public engine::Component {
public:
    static inline Ref<NotificationController> Current;
    /// Whether notifications are now on; raised by the prompts and by the detour through the system settings.
    static inline engine::Event<bool> NotificationSettingUpdated;

    bool IsEnabled() const { return _isEnabled; }
    /// True asks the system when it must; the opt-in is whatever was asked for in either case.
    void SetIsEnabled(bool isEnabled);
    /// The settings' pre-prompt, when it is due or `forced`.
    void ShowEnableNotificationsPopup(bool forced);
    /// After a game reset; the first-launch setup runs again at the next start.
    void Reset() {}

    // The answers of the popups.
    void OnEnableNotificationConfirm();
    void OnEnableNotificationCancel();
    void OnEnableNotificationInSettingsConfirm();
    void OnEnableNotificationInSettingsCancel();

    void OnShouldShowNotificationPermissionRequest(app::NotificationRequestPopupStep step);
    bool ShouldShowEnableNotificationPopup();
    /// Accepted pre-prompts that went on to ask the system, at least as many as it allows.
    static bool HasReachedMaxSystemAllowedPrompts();

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override;
    /// Puts away what no longer holds in the tray, outside matches.
    void Update() override;
    /// The menu comes once the player's progress is in: only then is it known what a reminder speaks of.
    void OnGameStateChanged(const game::OnGameStateChangedEvent& event);

    void SetFirstLaunchPreferences();
    void OnNotificationsEnabled();
    /// The system's own permission dialog; the opt-in stays on only when it is granted.
    Routine AskTheSystem();
    void OnAppBackground();
    void OnAppForeground();
    void CheckForNotifications();
    void CheckAndAdjustNotificationState();
    void OnRemoteNotificationReceived(const Notification& notification);
    void OnNotificationOpened(const Notification& notification);
    /// The screen that a tapped reminder speaks of: the event board or the daily challenge, else the main menu.
    void OpenWhatItSpeaksOf(LocalNotificationType kind);
    Routine HoldBanner(ui::BannerType type);
    void GlobalGameSettings_OnSettingsUpdated();
    static void SetInAppNotificationFlag(bool isOn);
    static Routine RequestNotificationAuthorization();

    Ref<NotificationPermissionsRequestPopups> notificationRequestPopups;
    Ref<ui::LocalizedNativePopup> enablePushNotificationInDeviceSettingsPopup;
    bool _isEnabled = false;
    bool isStarted = false;
    bool multitaskedFromEnableOnDeviceSettingsPopup = false;
    bool notificationSettingsOpened = false;
    double _lastOutdatedLook = 0;
    /// The menu has come in this run.
    bool _hasReachedMenu = false;
    engine::RoutineHandle _bannerHold;

    DESCRIBE(NotificationController, (engine::Component), notificationRequestPopups,
             enablePushNotificationInDeviceSettingsPopup)
};

}  // namespace engagement
