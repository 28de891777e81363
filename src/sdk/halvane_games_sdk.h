#pragma once

#include <memory>

namespace sdk {

class IAccessApi;
class IAchievementsApi;
class ICrashReportingApi;
class INotificationsApi;
class IProfilesApi;
class ITelemetryApi;

/// The services of the games SDK, each made on first use.
class IHalvaneGamesSdk {
public:
    virtual ~IHalvaneGamesSdk() = default;

    virtual IAccessApi& AccessApi() = 0;
    virtual IProfilesApi& ProfilesApi() = 0;
    virtual IAchievementsApi& AchievementsApi() = 0;
    virtual INotificationsApi& NotificationsApi() = 0;
    virtual ICrashReportingApi& CrashReportingApi() = 0;
    virtual ITelemetryApi& TelemetryApi() = 0;
    virtual bool IsTelemetryFeatureSupported() = 0;
};

/// The game's way to the SDK.
class HalvaneGamesSdk {
public:
    /// Installed before the first scene loads; null until then.
    static inline std::shared_ptr<IHalvaneGamesSdk> Instance;
};

}  // namespace sdk
