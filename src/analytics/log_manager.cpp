/*
 * Keeps analytics in step with the app's life: it subscribes to config and SDK callbacks, sends
 * the launch events, and starts and stops the play session. Start defers its work to the end of
 * the frame, and pauses are ignored until that work is done. A quit is only written to
 * preferences, and the next launch reports it. The custom dimensions are filled at launch and
 * refreshed on each resume.
 */
#include "analytics/log_manager.h"

#include "analytics/dispatch/analytics_feature.h"
#include "analytics/sessions/analytics_session.h"
#include "app/config/shared_app_config.h"
#include "app/context/application_info.h"
#include "app/prefs/prefs_manager.h"
#include "app/time/yieldables.h"
#include "core/text/strings.h"
#include "engine/storage/preferences.h"
#include "game/boosts/boost_type.h"
#include "liveevents/events/live_event_manager.h"
#include "player/profile/local_user.h"
#include "sdk/identity/halvane_sdk_center.h"
#include "sdk/identity/halvane_sdk_event_bridge.h"
#include "skins/catalogue/skin_controller.h"

// How the LogManager follows the app's life. Its events are in log_manager_events.cpp.
namespace analytics {

using app::PrefsUtil;
using app::SharedAppConfig;
using engine::Preferences;
using player::LocalUser;
using sdk::HalvaneSdkEventBridge;

namespace {

constexpr char LogAppQuitKey[] = "logAppQuit";

}  // namespace

bool LogManager::ShouldLogAppQuit() {
    return PrefsUtil::GetBool(LogAppQuitKey, false);
}

bool LogManager::ShouldLogAshwing() {
    return PrefsUtil::GetBool(ShouldLogAshwingKey, false);
}

void LogManager::SetShouldLogAshwing(bool shouldLog) {
    if (shouldLog) PrefsUtil::SetBool(ShouldLogAshwingKey, true);
}

void LogManager::Awake() {
    SharedInstance = this;
}

// Each subscription made here has its counterpart in OnDisable. A new one needs both, or a
// disabled component could go on being called.
void LogManager::OnEnable() {
    app::GlobalObserver::AddObserver<app::ConfigUpdatedEvent>(this, &LogManager::OnConfigUpdated);
    HalvaneSdkEventBridge::OnHalvaneUIVisibleCallbacks.Add(this, &LogManager::LogHalvaneUIShown);
    HalvaneSdkEventBridge::OnHalvaneUIHiddenCallbacks.Add(this, &LogManager::LogHalvaneUIHidden);
    HalvaneSdkEventBridge::OnAccessNew.Add(this, &LogManager::AnalyticsResume);
    HalvaneSdkEventBridge::OnProfileSwitched.Add(this, &LogManager::AnalyticsResume);
}

void LogManager::OnDisable() {
    app::GlobalObserver::RemoveObserver<app::ConfigUpdatedEvent>(this, &LogManager::OnConfigUpdated);
    HalvaneSdkEventBridge::OnHalvaneUIVisibleCallbacks.RemoveAll(this);
    HalvaneSdkEventBridge::OnHalvaneUIHiddenCallbacks.RemoveAll(this);
    HalvaneSdkEventBridge::OnAccessNew.RemoveAll(this);
    HalvaneSdkEventBridge::OnProfileSwitched.RemoveAll(this);
}

void LogManager::Start() {
    StartRoutine(StartAtEndOfFrame());
}

Routine LogManager::StartAtEndOfFrame() {
    co_await app::Yieldables::WaitForEndOfFrame;
    // The dimensions come first so that they are already set when the quit and launch events go
    // out.
    SetCustomDimensions();
    // The quit belongs to the previous run, so it is reported ahead of this launch. The flag is
    // cleared even when LogAppQuit sends nothing because its feature is off, and saved at once so
    // that a later crash does not bring the same quit back.
    if (ShouldLogAppQuit()) {
        LogAppQuit();
        PrefsUtil::SetBool(LogAppQuitKey, false);
        Preferences::Save();
    }
    LogAppLaunch(AppLaunchType::Fresh, GetAppLaunchMethod());
    AnalyticsSession::Start();
    ToggleLoggingIfNeeded();
    _isStartFinished = true;
}

void LogManager::OnApplicationPause(bool isPaused) {
    // Until the start routine ends, the launch event may not have been sent, so an exit or resume
    // handled here could come before its own launch.
    if (!_isStartFinished) return;
    if (isPaused) {
        AnalyticsSession::Stop();
        LogAppExit();
    } else {
        AnalyticsResume();
    }
}

void LogManager::OnApplicationQuit() {
    // The flag and the minutes are saved together, because the next launch reads the minutes once
    // it finds the flag set.
    PrefsUtil::SetBool(LogAppQuitKey, true);
    Preferences::SetFloat(QuitSessionTimeKey, AnalyticsSession::SessionDurationInMinutes());
    Preferences::Save();
}

void LogManager::OnConfigUpdated(const app::ConfigUpdatedEvent& /*event*/) {
    if (const SharedAppConfig* config = SharedAppConfig::LocalConfig()) {
        Feature->SetCustomDimension(CustomDimensionType::FlightDimension, std::to_string(config->FlightVersion));
    }
    ToggleLoggingIfNeeded();
}

void LogManager::AnalyticsResume() {
    // Resume puts the player's own event IDs into the dimensions, so running it before the right
    // save file is loaded could report another profile's values.
    if (sdk::HalvaneHelper::IsCorrectSaveFileLoaded()) {
        Resume();
    } else {
        LocalUser::TryAddPendingAction(this, &LogManager::Resume);
    }
}

void LogManager::Resume() {
    AnalyticsSession::Start();
    SetCustomDimensions();
}

void LogManager::SetCustomDimensions() {
    using enum CustomDimensionType;
    const SharedAppConfig* config = SharedAppConfig::LocalConfig();
    const liveevents::LiveEventManager* events = liveevents::LiveEventManager::Current;
    skins::SkinController* skins = skins::SkinController::Current;

    Feature->SetCustomDimension(Halvane_Profile, app::ApplicationInfo::Udid());
    Feature->SetCustomDimension(FlightDimension, std::to_string(config ? config->SyncedFlightVersion() : 0));
    // With no active event this dimension is not touched, so it keeps whatever was set before.
    if (events && events->ActiveLiveEvent()) {
        const bool wantsReminder = app::PrefsManager::HasOptedInRemindMeForEventID(events->ActiveLiveEvent()->ID);
        Feature->SetCustomDimension(Last_DidOptInRemindMe, core::Strings::ToInvariant(wantsReminder));
    }
    Feature->SetCustomDimension(Last_ForcePlayDidAppear, std::to_string(LocalUser::LastShownForcePlayPopupEventID()));
    Feature->SetCustomDimension(Last_EventGamePlayed, std::to_string(LocalUser::LastPlayedGameEventID()));
    Feature->SetCustomDimension(DayOfPlayingDimension, std::to_string(AnalyticsSession::SessionDeviceNumberOfDays()));
    Feature->SetCustomDimension(BoostPreference, game::BoostPreferenceManager::GetPreferenceString());
    Feature->SetCustomDimension(Last_HasUnlockedBaseSkin,
                                core::Strings::ToInvariant(skins && skins->HasUnlockedAllBasicSkins()));
}

void LogManager::ToggleLoggingIfNeeded() {
    // The next line reads the stored flag back instead of using the result computed here, so a
    // device that once turned Ashwing on keeps it on.
    SetShouldLogAshwing(ShouldEnableAshwingLogging());
    Feature->SetLoggingEnabled(OVAnalyticsNetworkType::AshwingCloud, ShouldLogAshwing());
    Feature->SetLoggingEnabled(OVAnalyticsNetworkType::Appsflyer, SharedAppConfig::Tuning().AppsflyerLoggingEnabled);
}

}  // namespace analytics
