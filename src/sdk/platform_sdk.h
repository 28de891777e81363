#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "engine/base/event.h"
#include "sdk/halvane_games_sdk.h"

namespace sdk {

class CrashReporter;
class ISocialApi;

/// Makes each service once, for whichever thread asks first, and gives the services their turn in every frame. By
/// itself it is the platform on which every service does nothing.
class PlatformSdk : public IHalvaneGamesSdk {
public:
    engine::Event<> OnApplicationQuit;

    IAccessApi& AccessApi() override;
    IProfilesApi& ProfilesApi() override;
    IAchievementsApi& AchievementsApi() override;
    INotificationsApi& NotificationsApi() override;
    ICrashReportingApi& CrashReportingApi() override;
    ITelemetryApi& TelemetryApi() override;
    bool IsTelemetryFeatureSupported() override;
    virtual ISocialApi& SocialApi();

    virtual std::string SdkVersion() { return GetNativeSdkVersion(); }
    virtual void SetupCrashReporter();
    virtual std::string GetNativeSdkVersion();

    /// Callable from any thread; the listener runs on the main one.
    engine::ListenerId AddOnUpdate(std::function<void()> listener);
    void RemoveOnUpdate(engine::ListenerId listener);
    /// A listener's exception ends the SDK's work for this frame.
    void NotifyUpdate();
    void NotifyAppQuit();

protected:
    virtual std::shared_ptr<ICrashReportingApi> CreateCrashReportingApi();
    virtual std::shared_ptr<ITelemetryApi> CreateTelemetryApi();
    virtual std::shared_ptr<IProfilesApi> CreateProfilesApi();
    virtual std::shared_ptr<IAccessApi> CreateAccessApi();
    virtual std::shared_ptr<IAchievementsApi> CreateAchievementsApi();
    virtual std::shared_ptr<INotificationsApi> CreateNotificationsApi();
    virtual std::shared_ptr<ISocialApi> CreateSocialApi();

    std::shared_ptr<CrashReporter> _crashReporter;

private:
    template <class Api>
    struct Slot {
        std::shared_ptr<Api> api;
        std::atomic<bool> isFilled = false;
    };

    template <class Api>
    Api& GetApi(Slot<Api>& slot, std::shared_ptr<Api> (PlatformSdk::*createApi)());

    static inline std::recursive_mutex ApiInitializationLock;

    std::mutex _onUpdateMutex;
    engine::Event<> _onUpdate;
    Slot<IAccessApi> _accessApi;
    Slot<IProfilesApi> _profilesApi;
    Slot<IAchievementsApi> _achievementsApi;
    Slot<INotificationsApi> _notificationsApi;
    Slot<ICrashReportingApi> _crashReportingApi;
    Slot<ITelemetryApi> _telemetryApi;
    Slot<ISocialApi> _socialApi;
};

}  // namespace sdk
