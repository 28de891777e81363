/*
 * Connects the SDK to its Android library: makes the library's Java object once, builds the
 * services on it and forwards its events. An event goes from the Java proxy to an AndroidCallback
 * method, which passes the text to the matching service. The library object, the proxy and the
 * instance pointer are static. StaticInit must therefore run before the constructor, and the
 * constructor before the first hvgSdk call, which dereferences the instance.
 */
#include "sdk/android/android_sdk.h"

#include "sdk/access/access_api.h"
#include "sdk/achievements/achievements_api.h"
#include "sdk/base/hv_log.h"
#include "sdk/crash/crash_reporter.h"
#include "sdk/notifications/notifications_api.h"
#include "sdk/profiles/profiles_api.h"
#include "sdk/social/social_api.h"
#include "sdk/telemetry/telemetry_api.h"

namespace sdk {

using engine::JavaArguments;
using engine::JavaObject;

// Each handler captures a copy of the callback, since hvgSdk calls this on a temporary. The copy
// still holds a plain pointer, so the AndroidSdk must outlive the proxy.
JavaObject AndroidCallback::Proxy() const {
    return JavaObject::Implement("com.halvane.engine.api.HalvanePluginCallback")
        .Define("onHvEvent", [*this](const JavaArguments& call) { onHvEvent(call.Text(0)); })
        .Define("onSocialEvent", [*this](const JavaArguments& call) { onSocialEvent(call.Text(0)); })
        .Define("onProfileEvent", [*this](const JavaArguments& call) { onProfileEvent(call.Text(0)); });
}

void AndroidCallback::onHvEvent(std::string_view message) const {
    HvLog::LogF("HalvaneAndroidCallback onHvEvent {0}", message);
    // The service is known here just by its interface, so the cast finds out whether it takes
    // events. If not, the event is logged and dropped.
    if (auto* api = dynamic_cast<MobileAccessApi*>(&_sdk->AccessApi())) {
        api->AddHalvaneEvent(message);
    } else {
        HvLog::Log("onHvEvent failed due to null player access client");
    }
}

void AndroidCallback::onSocialEvent(std::string_view message) const {
    HvLog::LogF("HalvaneAndroidCallback onSocialEvent {0}", message);
    if (auto* api = dynamic_cast<SocialApi*>(&_sdk->SocialApi())) {
        api->AddSocialEvent(message);
    } else {
        HvLog::Log("onSocialEvent failed due to null social client");
    }
}

void AndroidCallback::onProfileEvent(std::string_view message) const {
    HvLog::LogF("HalvaneAndroidCallback onProfileEvent {0}", message);
    if (auto* api = dynamic_cast<ProfilesApi*>(&_sdk->ProfilesApi())) {
        api->AddProfileEvent(message);
    } else {
        HvLog::Log("profilesApi failed due to null Profile client");
    }
}

AndroidSdk::AndroidSdk() {
    HvLog::Log("AndroidSdk constructor");
    _instance = this;
}

void AndroidSdk::StaticInit() {
    HvLog::Log("AndroidSdk StaticInit");
    _gCallback = nullptr;
    // With this cleared, the next hvgSdk call makes, initialises and registers a new library
    // object.
    hvgSdkImpl = nullptr;
    _instance = nullptr;
}

const JavaObject& AndroidSdk::hvgSdk() {
    // No lock guards this check, so the first call must be finished before other threads ask for
    // the object.
    if (hvgSdkImpl) return hvgSdkImpl;
    const JavaObject library = engine::Java::New("com.halvane.engine.api.HvEngineSdk");
    // The application context lives as long as the process, while an activity can be destroyed
    // earlier.
    const auto context = engine::Java::CurrentActivity().Call<JavaObject>("getApplicationContext");
    HvLog::Log("SdkBridge calling init");
    library.Call("init", context);
    // The static field keeps a reference to the proxy after this function returns.
    _gCallback = AndroidCallback(*_instance).Proxy();
    library.Call("registerHalvaneCallback", _gCallback);
    HvLog::Log("SdkBridge init called");
    // Stored last, so if a step above throws, the next call starts over instead of returning a
    // half-initialised object.
    return hvgSdkImpl = library;
}

void AndroidSdk::SetupCrashReporter() {
    HvLog::Log("AndroidSdk SetupCrashReporter");
    _crashReporter = std::make_shared<AndroidCrashReporter>(hvgSdk());
    _crashReporter->Setup();
}

std::string AndroidSdk::GetNativeSdkVersion() {
    return hvgSdk().Call<std::string>("getHvgSdkVersion");
}

// Api must be constructible from the library object and have a Tick. The update handler shares
// ownership, so the service lives at least as long as that handler.
template <class Api>
std::shared_ptr<Api> AndroidSdk::CreateTicking() {
    const auto api = std::make_shared<Api>(hvgSdk());
    AddOnUpdate([api] { api->Tick(); });
    return api;
}

std::shared_ptr<IAccessApi> AndroidSdk::CreateAccessApi() {
    return CreateTicking<AndroidAccessApi>();
}

std::shared_ptr<IProfilesApi> AndroidSdk::CreateProfilesApi() {
    return CreateTicking<AndroidProfilesApi>();
}

std::shared_ptr<ISocialApi> AndroidSdk::CreateSocialApi() {
    return CreateTicking<AndroidSocialApi>();
}

std::shared_ptr<IAchievementsApi> AndroidSdk::CreateAchievementsApi() {
    // No update handler is needed, as answers arrive through the callback proxy.
    return std::make_shared<AndroidAchievements>(hvgSdk());
}

std::shared_ptr<INotificationsApi> AndroidSdk::CreateNotificationsApi() {
    return std::make_shared<AndroidNotificationsApi>(hvgSdk());
}

std::shared_ptr<ITelemetryApi> AndroidSdk::CreateTelemetryApi() {
    return std::make_shared<AndroidTelemetryApi>(hvgSdk());
}

std::shared_ptr<ICrashReportingApi> AndroidSdk::CreateCrashReportingApi() {
    // Passes on the reporter made in SetupCrashReporter, which therefore has to run first.
    return std::make_shared<AndroidCrashReportingApi>(_crashReporter);
}

}  // namespace sdk
