/*
 * Turns the player's opt-in into a running or stopped notification service and keeps it in step
 * with what the system permits. SetIsEnabled is the hub for the stored setting, the popup answers
 * and the return from the system settings. Going to the background schedules reminders, and coming
 * back cancels them, reports what the tray holds and corrects the opt-in. Reminders that no longer
 * hold are put away only once the end menu has been reached, and `isStarted` holds back pauses,
 * updates and state changes until Start has done its work.
 */
#include "engagement/notifications/notification_controller.h"

#include "analytics/log_manager.h"
#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "app/context/global_context.h"
#include "app/device/native_enable_feature_plugin.h"
#include "app/events/while_alive.h"
#include "engagement/notifications/local_notification_action.h"
#include "engagement/notifications/mobile_notifications_manager.h"
#include "engagement/notifications/notification_center.h"
#include "engagement/notifications/outdated_notifications.h"
#include "engine/base/clock.h"
#include "engine/storage/preferences.h"
#include "game/match/core_game_controller.h"
#include "game/match/match_events.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "player/settings/global_game_settings.h"
#include "player/stats/global_game_metric_manager.h"
#include "sdk/halvane_extensions.h"
#include "sdk/halvane_games_sdk.h"
#include "sdk/notifications/notifications_api.h"
#include "skins/challenge/daily_skin_challenge_manager.h"
#include "ui/menus/banners/multi_banner_scroll_view.h"
#include "ui/settings/game_settings_controller.h"
#include "ui/shell/global_game_controller.h"

namespace engagement {
namespace {

using app::NotificationRequestPopupStep;
using engine::Preferences;
using game::CoreGameController;
using game::gameState;
using player::GlobalGameSettings;

constexpr const char* FirstSetupFinishedKey = "firstSetupFinished";
// Holds the total of games at which the popup was last found due, not a distance between two
// showings.
constexpr const char* LatestEnableNotificationShownIntervalKey = "latestEnableNotificationShownInterval";
// Counts the pre-prompts that were confirmed and led on to a request, not the popups shown.
constexpr const char* NumberOfPromptsShownKey = "number_of_prompts_shown";
constexpr const char* InAppNotificationFlag = "in_app_notification";
/// How often what is displayed is looked over while the game runs, in real seconds.
constexpr double OutdatedLookInterval = 1;
/// How long a tapped reminder keeps its banner in view while the menu settles, in frames.
constexpr int BannerHoldFrames = 90;

/// A match, or the steps that end one, which a tap does not throw away.
bool IsInAMatch(gameState state) {
    using enum gameState;
    return state == inGame || state == onDeath || state == onRescueMenu || state == onLoadingMenu;
}

void StoreSetting(bool isEnabled) {
    if (GlobalGameSettings::Instance) GlobalGameSettings::Instance->SetIsNotificationsEnabled(isEnabled);
}

// Without a settings object this reads as off, so Start and the settings handler then switch
// notifications off.
bool StoredSetting() {
    return GlobalGameSettings::Instance && GlobalGameSettings::Instance->IsNotificationsEnabled();
}

/// Enabling that the system granted: the opt-in is kept for the next launch too.
void OnEnablingGranted() {
    StoreSetting(true);
}

}  // namespace

ui::LocalizedNativePopup* NotificationPermissionsRequestPopups::GetSettingsNotificationRequest() {
    _currentShowing = _SettingsPushNotificationPopup;
    return _currentShowing;
}

ui::LocalizedNativePopup* NotificationPermissionsRequestPopups::GetForStep(NotificationRequestPopupStep step) {
    switch (step) {
        case NotificationRequestPopupStep::NormalGame: _currentShowing = _NormalGameStepNotificationRequestPopup; break;
        case NotificationRequestPopupStep::LiveEventGame:
            _currentShowing = _LiveEventGameStepNotificationRequestPopup;
            break;
        case NotificationRequestPopupStep::DailyChallenge:
            _currentShowing = _DailyChallengeStepNotificationRequestPopup;
            break;
        default: return nullptr;
    }
    return _currentShowing;
}

// Clearing the mark makes a repeated call harmless, which the cancel handler relies on when no
// pre-prompt is up.
void NotificationPermissionsRequestPopups::DismissCurrentShowing() {
    if (_currentShowing) _currentShowing->Dismiss();
    _currentShowing = nullptr;
}

void NotificationController::Awake() {
    Current = this;
}

void NotificationController::OnEnable() {
    ui::GlobalGameController::OnNotificationPermissionRequestConditionSatisfied.Add(
        this, &NotificationController::OnShouldShowNotificationPermissionRequest);
    GlobalGameSettings::OnSettingsUpdated.Add(this, &NotificationController::GlobalGameSettings_OnSettingsUpdated);
    // Subscribes on the service itself, making it if need be, so the subscription does not have to
    // wait for NotificationCenter::Init.
    NotificationCenter::Wrapper().OnNotificationOpenedCallback.Add(this, &NotificationController::OnNotificationOpened);
    app::GlobalObserver::AddObserver<game::OnGameStateChangedEvent>(this, &NotificationController::OnGameStateChanged);
}

void NotificationController::OnDisable() {
    ui::GlobalGameController::OnNotificationPermissionRequestConditionSatisfied.RemoveAll(this);
    GlobalGameSettings::OnSettingsUpdated.RemoveAll(this);
    NotificationCenter::Wrapper().OnNotificationOpenedCallback.RemoveAll(this);
    app::GlobalObserver::RemoveObserver<game::OnGameStateChangedEvent>(this,
                                                                       &NotificationController::OnGameStateChanged);
}

void NotificationController::OnDestroy() {
    // Only the controller that is still `Current` drops the service. One that was replaced and is
    // destroyed late leaves its successor's service alone.
    if (Current != this) return;
    Current = nullptr;
    // The service goes with the game that reached it; a later run of the engine finds a new one.
    NotificationCenter::SetWrapper(nullptr);
}

void NotificationController::Start() {
    MobileNotificationsManager::CancelAllScheduledNotifications();
    // Has to run while `isStarted` is still false: that is what makes it report the displayed
    // reminders and the tap that launched the game. Setting the flag any earlier would lose both.
    CheckForNotifications();
    if (Preferences::HasKey(FirstSetupFinishedKey)) {
        SetIsEnabled(StoredSetting());
    } else {
        SetFirstLaunchPreferences();
    }
    isStarted = true;
}

void NotificationController::SetFirstLaunchPreferences() {
    const bool isOn = app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::EnableNotificationOnFirstLaunch);
    // Marks the setup as done whatever the feature decides, so that later starts follow the stored
    // setting instead of the feature.
    app::PrefsUtil::SetBool(FirstSetupFinishedKey, true);
    SetIsEnabled(isOn);
}

void NotificationController::SetIsEnabled(bool isEnabled) {
    if (isEnabled) {
        // Set first: a system that answers at once may switch it off again.
        _isEnabled = true;
        OnNotificationsEnabled();
    } else {
        // Writes the opt-out only when going from on to off. A start that finds the setting off
        // therefore stores nothing, but still disposes the service and clears the flag.
        if (_isEnabled) StoreSetting(false);
        MobileNotificationsManager::Dispose();
        SetInAppNotificationFlag(false);
        _isEnabled = false;
    }
    if (ui::GameSettingsController::Current) ui::GameSettingsController::Current->UpdateNotificationButtonIcon();
}

// Takes one of three routes. If the system lets the game post, or there is no settings popup to
// show, the service starts at once; if the system was never asked, its dialog comes first;
// otherwise the popup offers the way to the device settings. `_isEnabled` is already true on all
// three, so the later answers have to take it back on a refusal.
void NotificationController::OnNotificationsEnabled() {
    if (!enablePushNotificationInDeviceSettingsPopup || MobileNotificationsManager::IsNotificationEnabled()) {
        NotificationSettingUpdated.Invoke(true);
        // The event before it and the flag after it do not wait for this routine; storing the
        // opt-in is left to the callback.
        StartRoutine(MobileNotificationsManager::InitNotificationCenter(OnEnablingGranted));
        SetInAppNotificationFlag(true);
        return;
    }
    // A system that was never asked blocks nothing yet: its own dialog asks first, as after a pre-prompt.
    if (!NotificationCenter::HasRequestedAuthorization()) {
        StartRoutine(AskTheSystem());
        return;
    }
    // It answers the tap that switched notifications on, so it comes before whatever else waits.
    using Self = NotificationController;
    enablePushNotificationInDeviceSettingsPopup->Show(
        app::WhileAlive(this, &Self::OnEnableNotificationInSettingsConfirm),
        app::WhileAlive(this, &Self::OnEnableNotificationInSettingsCancel), {},
        app::WhileAlive(this, &Self::OnEnableNotificationCancel), ui::QueuePlace::Next);
}

Routine NotificationController::AskTheSystem() {
    co_await MobileNotificationsManager::InitNotificationCenter();
    // NotRequested and Pending count as a refusal here, just as Denied does. With `_isEnabled`
    // still on from before the question, SetIsEnabled(false) also stores the opt-out.
    if (MobileNotificationsManager::RequestResult().Status != RequestStatus::Granted) {
        SetIsEnabled(false);
        NotificationSettingUpdated.Invoke(false);
        co_return;
    }
    OnEnablingGranted();
    NotificationSettingUpdated.Invoke(true);
    SetInAppNotificationFlag(true);
}

void NotificationController::OnEnableNotificationInSettingsConfirm() {
    enablePushNotificationInDeviceSettingsPopup->Dismiss();
    // Both flags are used up by the next OnAppForeground. This one lets
    // CheckAndAdjustNotificationState run even with notifications off;
    // `notificationSettingsOpened` makes the system's switch decide the opt-in.
    multitaskedFromEnableOnDeviceSettingsPopup = true;
    NotificationCenter::OpenNotificationSettings();
    notificationSettingsOpened = true;
}

void NotificationController::OnEnableNotificationInSettingsCancel() {
    enablePushNotificationInDeviceSettingsPopup->Dismiss();
    multitaskedFromEnableOnDeviceSettingsPopup = false;
    SetIsEnabled(false);
    NotificationSettingUpdated.Invoke(false);
}

void NotificationController::OnApplicationPause(bool isPaused) {
    // Going to the background clears the tray, which before Start would remove the very
    // notifications that Start still has to report.
    if (!isStarted) return;
    if (isPaused) {
        OnAppBackground();
    } else {
        OnAppForeground();
    }
}

void NotificationController::OnAppBackground() {
    // Push messages in the tray are reported at each return to the game, so one left there now
    // would be reported a second time.
    MobileNotificationsManager::CancelAllDisplayedNotifications();
    if (_isEnabled) LocalNotificationScheduler::ScheduleLocalNotifications();
}

void NotificationController::OnAppForeground() {
    MobileNotificationsManager::CancelAllScheduledNotifications();
    // Reads the tray before outdated reminders are taken out of it, and after the scheduled ones
    // are cancelled, since those are meant only for the time away.
    CheckForNotifications();
    if (_hasReachedMenu) PutAwayOutdatedNotifications();
    CheckAndAdjustNotificationState();
    // Comes after the adjustment, so that following a visit to the device settings the system's
    // switch has the last word. True is passed only when the system allows posting, so this does
    // not bring the settings popup up again. The exchange makes it happen once per visit.
    if (std::exchange(notificationSettingsOpened, false))
        SetIsEnabled(MobileNotificationsManager::IsNotificationEnabled());
}

void NotificationController::CheckAndAdjustNotificationState() {
    // With notifications off and no visit to the device settings to follow up, there is nothing to
    // correct.
    if (!multitaskedFromEnableOnDeviceSettingsPopup && !_isEnabled) return;
    multitaskedFromEnableOnDeviceSettingsPopup = false;
    // While the system may still be asked, the last request result does not touch the opt-in. Once
    // the prompts are used up, that result decides it, and anything but Granted switches it off.
    if (!HasReachedMaxSystemAllowedPrompts()) return;
    SetIsEnabled(MobileNotificationsManager::RequestResult().Status == RequestStatus::Granted);
    NotificationSettingUpdated.Invoke(_isEnabled);
}

// Push messages are reported on every call, local reminders only on the one from Start.
void NotificationController::CheckForNotifications() {
    for (const Notification& record : MobileNotificationsManager::GetAllDisplayedNotifications()) {
        if (NotificationExtensions::IsRemote(record)) {
            OnRemoteNotificationReceived(record);
        } else if (!isStarted) {
            MobileNotificationsManager::OnLocalNotificationReceived(record);
        }
    }
    // Later taps come in through OnNotificationOpened, so the last clicked notification is read
    // for the launch alone.
    if (isStarted) return;
    const std::optional<Notification> opening = MobileNotificationsManager::GetLastClickedNotification();
    if (opening && NotificationExtensions::IsLocal(*opening))
        MobileNotificationsManager::OnLocalNotificationOpened(*opening);
}

void NotificationController::OnRemoteNotificationReceived(const Notification& notification) {
    // The log and the SDK are served independently: if one is absent, the other still gets the
    // message.
    if (analytics::LogManager* log = analytics::LogManager::SharedInstance) {
        log->LogRemoteNotificationReceived(notification.Title, notification.Body);
    }
    if (sdk::HalvaneGamesSdk::Instance) {
        sdk::HalvaneGamesSdk::Instance->NotificationsApi().HandleNotificationEvent(
            sdk::NotificationEvent::Received, sdk::HalvaneExtensions::ToHalvaneMessagingJsonPayload(notification));
    }
}

void NotificationController::OnNotificationOpened(const Notification& notification) {
    // A tap on a reminder while the game runs brings it to the front as a tap at launch does.
    if (!NotificationExtensions::IsLocal(notification)) return;
    // Reported before any navigation, so a tap during a match still counts although the screen
    // stays as it is.
    MobileNotificationsManager::OnLocalNotificationOpened(notification);
    OpenWhatItSpeaksOf(static_cast<LocalNotificationType>(notification.UserInfo.CampaignId));
}

void NotificationController::OpenWhatItSpeaksOf(LocalNotificationType kind) {
    const Ref<CoreGameController>& match = CoreGameController::current;
    // A tap that comes during a match, or with no game controller, is not kept for later.
    if (!match || IsInAMatch(CoreGameController::CurrentState())) return;
    if (kind == LocalNotificationType::EventLeaderboard &&
        leaderboards::EventLeaderboardManager::ShouldEnableEventLeaderboardUI()) {
        // As the board's banner does: a player without a score there is first asked to play.
        const auto& board = leaderboards::EventLeaderboardManager::current;
        // A missing board is treated like a score of 0 and leads to the popup that asks for a game
        // first.
        const bool hasPlayed = board && board->GetCurrentPlayerScore() > 0;
        return match->SetState(hasPlayed ? gameState::onEventLeaderboard
                                         : gameState::onEventLeaderboardPlayOneGamePopup);
    }
    // Every other kind ends up here, and so does a board reminder while the board's UI is switched
    // off.
    if (CoreGameController::CurrentState() != gameState::onEndMenu) match->SetState(gameState::onEndMenu);
    const auto& challenge = skins::DailySkinChallengeManager::Current;
    if (kind == LocalNotificationType::SkinChallenge && challenge && challenge->ShouldShowChallengePanel()) {
        // Ends the hold of an earlier tap, so that two loops never turn the page at once and the
        // new one gets its full run of frames.
        _bannerHold.Stop();
        _bannerHold = StartRoutine(HoldBanner(ui::BannerType::DailySkinChallenge));
    }
}

Routine NotificationController::HoldBanner(ui::BannerType type) {
    // The menu may still be building its carousel, or refresh it once, so the page is turned again until it stays.
    for (int frame = 0; frame < BannerHoldFrames; ++frame) {
        // Fetched again in each frame, because a rebuilt menu can bring a different carousel.
        // Leaving the end menu only suspends the jumping; the count runs on, and 90 frames last
        // about 1.5 seconds at 60 frames per second.
        const Ref<ui::MultiBannerScrollView>& carousel = ui::MultiBannerScrollView::Current;
        if (carousel && CoreGameController::IsInState(gameState::onEndMenu) && !carousel->ShowsBanner(type))
            carousel->JumpToBanner(type);
        co_await engine::NextFrame();
    }
}

void NotificationController::Update() {
    // A match leaves the tray as it found it, and spends nothing on it.
    if (!isStarted || !_hasReachedMenu || IsInAMatch(CoreGameController::CurrentState()) ||
        engine::Time::RealNow() - _lastOutdatedLook < OutdatedLookInterval) {
        return;
    }
    // Set only when a look is really made. After one at 10.0 s the next comes at 11.0 s or later,
    // and if a match fills the time between, the first frame after it looks at once.
    _lastOutdatedLook = engine::Time::RealNow();
    PutAwayOutdatedNotifications();
}

void NotificationController::OnGameStateChanged(const game::OnGameStateChangedEvent& event) {
    // Reaching the menu before Start does not count, so `_hasReachedMenu` waits for a change to
    // the end menu that is seen afterwards.
    if (!isStarted || event.currentGameState != gameState::onEndMenu) return;
    // Before the tray's turn among the menu's popups, so that it never shows what went meanwhile.
    _hasReachedMenu = true;
    PutAwayOutdatedNotifications();
}

void NotificationController::GlobalGameSettings_OnSettingsUpdated() {
    // The event brings no value, so the stored one is read back. SetIsEnabled has no early return
    // for an unchanged value and runs its whole branch each time.
    SetIsEnabled(StoredSetting());
}

// Static, so that the authorization callback can set the flag even when no controller is left.
void NotificationController::SetInAppNotificationFlag(bool isOn) {
    if (isOn) {
        app::NativeEnableFeaturePlugin::EnableFeature(InAppNotificationFlag);
    } else {
        app::NativeEnableFeaturePlugin::DisableFeature(InAppNotificationFlag);
    }
}

bool NotificationController::HasReachedMaxSystemAllowedPrompts() {
    return Preferences::GetInt(NumberOfPromptsShownKey, 0) >= MobileNotificationsManager::MAX_SYSTEM_ALLOWED_PROMPTS;
}

void NotificationController::OnShouldShowNotificationPermissionRequest(NotificationRequestPopupStep step) {
    if (!notificationRequestPopups) return;
    if (ui::LocalizedNativePopup* popup = notificationRequestPopups->GetForStep(step)) {
        popup->Show(app::WhileAlive(this, &NotificationController::OnEnableNotificationConfirm),
                    app::WhileAlive(this, &NotificationController::OnEnableNotificationCancel));
    }
    app::PrefsManager::SetPermissionRequestTimestamp();
    app::PrefsManager::SetHasShownNotifConsentBefore(step);
}

void NotificationController::ShowEnableNotificationsPopup(bool forced) {
    // A forced call skips the check altogether, and with it the record the check writes, so it
    // does not use up the turn of a popup that is due.
    if (!notificationRequestPopups || (!forced && !ShouldShowEnableNotificationPopup())) return;
    ui::LocalizedNativePopup* popup = notificationRequestPopups->GetSettingsNotificationRequest();
    if (!popup) return;
    const auto cancel = app::WhileAlive(this, &NotificationController::OnEnableNotificationCancel);
    popup->Show(app::WhileAlive(this, &NotificationController::OnEnableNotificationConfirm), cancel, {}, cancel);
}

bool NotificationController::ShouldShowEnableNotificationPopup() {
    if (_isEnabled) return false;
    // With the prompts used up and the device blocking, the popup is held back unless the feature
    // explicitly allows it in that state.
    if (HasReachedMaxSystemAllowedPrompts() &&
        !app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::ShowEnableNotificationWhenDisabledOnDevice) &&
        !MobileNotificationsManager::IsNotificationEnabled()) {
        return false;
    }
    const std::int64_t games = player::GlobalGameMetricManager::ValueOf(player::MetricType::GamesAI).Total;
    const int latest = Preferences::GetInt(LatestEnableNotificationShownIntervalKey, 0);
    // Keeps a second call at the same number of games from showing the popup again. A missing
    // record reads 0 and is not compared.
    if (latest >= 1 && latest == games) return false;
    const app::GameConfig& tuning = app::SharedAppConfig::Tuning();
    const int initial = tuning.NotificationPopupShowInitial;
    const int interval = tuning.NotificationPopupShowInterval;
    if (games < initial) return false;
    // With an initial value of 3 and an interval of 5 the popup is due at 3, 8 and 13 games. An
    // interval of 0 leaves only the showing at 3, and -1 makes it due at every total from 3 on.
    // The test for 0 has to stand before the remainder, which would otherwise divide by zero.
    if (games > initial && interval != -1 && (interval == 0 || (games - initial) % interval != 0)) return false;
    // Asking changes the answer: the total is recorded here, so call this only when the popup is
    // to be shown right away.
    Preferences::SetInt(LatestEnableNotificationShownIntervalKey, static_cast<int>(games));
    Preferences::Save();
    return true;
}

void NotificationController::OnEnableNotificationConfirm() {
    if (notificationRequestPopups) notificationRequestPopups->DismissCurrentShowing();
    NotificationSettingUpdated.Invoke(true);
    // No further system prompt is counted on here. SetIsEnabled(true) starts the service if
    // posting is allowed, and otherwise can lead to the device settings popup.
    if (HasReachedMaxSystemAllowedPrompts()) return SetIsEnabled(true);
    // Counted and saved before the request starts, so a prompt still counts if the game is closed
    // while the dialog is open.
    Preferences::SetInt(NumberOfPromptsShownKey, Preferences::GetInt(NumberOfPromptsShownKey, 0) + 1);
    Preferences::Save();
    // Runs on the global context instead of this component, so the request is not tied to the
    // controller's lifetime.
    if (app::IContext* context = app::GlobalContext::Get()) context->StartRoutine(RequestNotificationAuthorization());
}

Routine NotificationController::RequestNotificationAuthorization() {
    // The callback captures nothing and looks up `Current` when it runs, since the controller that
    // started the request may be gone by then. Nothing follows the wait, so the opt-in is switched
    // on here only through the callback.
    co_await MobileNotificationsManager::InitNotificationCenter([] {
        NotificationSettingUpdated.Invoke(true);
        SetInAppNotificationFlag(true);
        if (Current) Current->SetIsEnabled(true);
    });
}

void NotificationController::OnEnableNotificationCancel() {
    if (notificationRequestPopups) notificationRequestPopups->DismissCurrentShowing();
    // Switched off before the event is raised, so that a listener asking IsEnabled() already gets
    // the new state.
    SetIsEnabled(false);
    NotificationSettingUpdated.Invoke(false);
}

}  // namespace engagement
