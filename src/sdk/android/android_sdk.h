#pragma once

#include <string_view>

#include "engine/java/java.h"
#include "sdk/platform_sdk.h"

namespace sdk {

class AndroidSdk;

/// Takes the Android side's events, on its thread, to the queues of the services.
class AndroidCallback {
public:
    explicit AndroidCallback(AndroidSdk& sdk) : _sdk(&sdk) {}

    engine::JavaObject Proxy() const;

    void onHvEvent(std::string_view message) const;
    void onSocialEvent(std::string_view message) const;
    void onProfileEvent(std::string_view message) const;

private:
    AndroidSdk* _sdk;
};

/// The platform whose services are carried out by the SDK's Android library, through the Java bridge.
class AndroidSdk : public PlatformSdk {
public:
    AndroidSdk();

    /// Forgets the Android side of an earlier launch.
    static void StaticInit();
    /// The library's object, made and initialised on first use, which is during start-up on the main thread.
    static const engine::JavaObject& hvgSdk();

    void SetupCrashReporter() override;
    std::string GetNativeSdkVersion() override;

protected:
    std::shared_ptr<ICrashReportingApi> CreateCrashReportingApi() override;
    std::shared_ptr<ITelemetryApi> CreateTelemetryApi() override;
    std::shared_ptr<IProfilesApi> CreateProfilesApi() override;
    std::shared_ptr<IAccessApi> CreateAccessApi() override;
    std::shared_ptr<IAchievementsApi> CreateAchievementsApi() override;
    std::shared_ptr<INotificationsApi> CreateNotificationsApi() override;
    std::shared_ptr<ISocialApi> CreateSocialApi() override;

private:
    template <class Api>
    std::shared_ptr<Api> CreateTicking();

    static inline engine::JavaObject _gCallback;
    static inline engine::JavaObject hvgSdkImpl;
    static inline AndroidSdk* _instance = nullptr;
};

}  // namespace sdk
