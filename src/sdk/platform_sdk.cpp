/*
 * Provides the base platform, whose APIs are created on first use and are all no-op versions
 * unless a subclass supplies others. Each getter goes through GetApi(), which fills its slot once
 * under a shared lock. The frame and quit notices arrive from outside through NotifyUpdate() and
 * NotifyAppQuit(); the first delivers waiting SDK responses and then runs the update listeners.
 */
#include "sdk/platform_sdk.h"

#include "sdk/access/access_api.h"
#include "sdk/achievements/achievements_api.h"
#include "sdk/base/hv_log.h"
#include "sdk/base/main_thread.h"
#include "sdk/crash/crash_reporter.h"
#include "sdk/notifications/notifications_api.h"
#include "sdk/profiles/profiles_api.h"
#include "sdk/social/social_api.h"
#include "sdk/telemetry/telemetry_api.h"

namespace sdk {

template <class Api>
Api& PlatformSdk::GetApi(Slot<Api>& slot, std::shared_ptr<Api> (PlatformSdk::*createApi)()) {
    // Once the slot is filled, later calls return here without taking the lock.
    if (slot.isFilled) return *slot.api;
    const std::lock_guard lock(ApiInitializationLock);
    // Two threads may both find the slot empty above. The second to get the lock must look again,
    // or it would replace an API to which the first already holds a reference.
    if (!slot.isFilled) {
        slot.api = (this->*createApi)();
        // Set only after `api` is stored, because the check without the lock takes it to mean that
        // the pointer can be used.
        slot.isFilled = true;
    }
    return *slot.api;
}

IAccessApi& PlatformSdk::AccessApi() {
    return GetApi(_accessApi, &PlatformSdk::CreateAccessApi);
}

IProfilesApi& PlatformSdk::ProfilesApi() {
    return GetApi(_profilesApi, &PlatformSdk::CreateProfilesApi);
}

IAchievementsApi& PlatformSdk::AchievementsApi() {
    return GetApi(_achievementsApi, &PlatformSdk::CreateAchievementsApi);
}

INotificationsApi& PlatformSdk::NotificationsApi() {
    return GetApi(_notificationsApi, &PlatformSdk::CreateNotificationsApi);
}

ICrashReportingApi& PlatformSdk::CrashReportingApi() {
    return GetApi(_crashReportingApi, &PlatformSdk::CreateCrashReportingApi);
}

ITelemetryApi& PlatformSdk::TelemetryApi() {
    return GetApi(_telemetryApi, &PlatformSdk::CreateTelemetryApi);
}

ISocialApi& PlatformSdk::SocialApi() {
    return GetApi(_socialApi, &PlatformSdk::CreateSocialApi);
}

bool PlatformSdk::IsTelemetryFeatureSupported() {
    // Anything other than the no-op version counts as supported. Asking creates the telemetry API
    // if it does not exist yet.
    return !dynamic_cast<NoOpTelemetryApi*>(&TelemetryApi());
}

void PlatformSdk::SetupCrashReporter() {
    _crashReporter = std::make_shared<CrashReporter>();
}

std::string PlatformSdk::GetNativeSdkVersion() {
    return "unversioned";
}

engine::ListenerId PlatformSdk::AddOnUpdate(std::function<void()> listener) {
    const std::lock_guard lock(_onUpdateMutex);
    return _onUpdate.Add(std::move(listener));
}

void PlatformSdk::RemoveOnUpdate(engine::ListenerId listener) {
    const std::lock_guard lock(_onUpdateMutex);
    _onUpdate.Remove(listener);
}

void PlatformSdk::NotifyUpdate() {
    // Responses go out before the update listeners, so those see the results in the same frame.
    ResponseManager::DispatchResponseOnUiThread();
    std::unique_lock lock(_onUpdateMutex);
    // The listeners run from a copy with the mutex released, so one of them may call AddOnUpdate()
    // or RemoveOnUpdate() without waiting on a lock its own thread holds. A listener added during
    // the run is first called in the next frame, and one removed during it may still be called in
    // this one.
    const engine::Event<> listeners = _onUpdate;
    lock.unlock();
    listeners.Invoke();
}

void PlatformSdk::NotifyAppQuit() {
    HvLog::Log("Notifying application quit...");
    OnApplicationQuit.Invoke();
}

// This and the create methods below give the defaults, so a getter returns a usable object even on
// a platform with no services.
std::shared_ptr<ICrashReportingApi> PlatformSdk::CreateCrashReportingApi() {
    return std::make_shared<NoOpCrashReportingApi>();
}

std::shared_ptr<ITelemetryApi> PlatformSdk::CreateTelemetryApi() {
    return std::make_shared<NoOpTelemetryApi>();
}

std::shared_ptr<IProfilesApi> PlatformSdk::CreateProfilesApi() {
    return std::make_shared<NoOpProfilesApi>();
}

std::shared_ptr<IAccessApi> PlatformSdk::CreateAccessApi() {
    return std::make_shared<NoOpAccessApi>();
}

std::shared_ptr<IAchievementsApi> PlatformSdk::CreateAchievementsApi() {
    return std::make_shared<NoOpAchievementsApi>();
}

std::shared_ptr<INotificationsApi> PlatformSdk::CreateNotificationsApi() {
    return std::make_shared<NoOpNotificationsApi>();
}

std::shared_ptr<ISocialApi> PlatformSdk::CreateSocialApi() {
    return std::make_shared<NoOpSocialApi>();
}

}  // namespace sdk
