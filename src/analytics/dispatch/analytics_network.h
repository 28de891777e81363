#pragma once

#include <string>

#include "analytics/analytics_event.h"
#include "engine/scene/asset_object.h"

namespace analytics {

/// A set of destinations, one bit each. Only the last three have a network in this game.
enum class OVAnalyticsNetworkType {
    OvSessionLog = 1,
    Localytics = 2,
    Tenjin = 4,
    Firebase = 8,
    AshwingCloud = 16,
    Backtrace = 32,
    Appsflyer = 64,

    All = 127,
    NoTenjin = All & ~Tenjin,
    NoLocalyticsAndTenjin = NoTenjin & ~Localytics,
    NoTenjinAndAppsflyer = NoTenjin & ~Appsflyer,
    NoLocalyticsAndTenjinAndAppsflyer = NoLocalyticsAndTenjin & ~Appsflyer,
};
DESCRIBE_ENUM(OVAnalyticsNetworkType, OvSessionLog, Localytics, Tenjin, Firebase, AshwingCloud, Backtrace, Appsflyer)

constexpr OVAnalyticsNetworkType operator|(OVAnalyticsNetworkType a, OVAnalyticsNetworkType b) {
    return static_cast<OVAnalyticsNetworkType>(static_cast<int>(a) | static_cast<int>(b));
}

/// A named value that the destinations attach to all later events.
enum class CustomDimensionType {
    FlightDimension = 0,
    Last_DidOptInRemindMe = 2,
    DayOfPlayingDimension,
    Last_ForcePlayDidAppear,
    Last_EventGamePlayed,
    BoostPreference,
    Last_HasUnlockedBaseSkin,
    Halvane_Profile = 12,
};
DESCRIBE_ENUM(CustomDimensionType, FlightDimension, Last_DidOptInRemindMe, DayOfPlayingDimension,
              Last_ForcePlayDidAppear, Last_EventGamePlayed, BoostPreference, Last_HasUnlockedBaseSkin, Halvane_Profile)

struct CustomDimensionTypeExtensions {
    /// Throws std::out_of_range for a value that is no dimension.
    static std::string_view ToStringNonAlloc(CustomDimensionType customDimensionType);
};

/// A destination of events. It is on while both its native switch and the game's own switch are.
class AnalyticsNetwork : public engine::AssetObject {
public:
    /// Also the key of its native switch.
    std::string NetworkName;
    /// Its own bit.
    OVAnalyticsNetworkType type{};
    bool IsLoggingEnabled = true;

    const std::string& Name() const override { return NetworkName; }
    bool IsIn(OVAnalyticsNetworkType mask) const { return static_cast<int>(type) & static_cast<int>(mask); }
    virtual bool IsEnabled() const;
    void SetLoggingEnabled(bool enabled) { IsLoggingEnabled = enabled; }
    bool CanLog(const AnalyticsEvent& /*event*/) const { return IsLoggingEnabled; }

    /// `overrideEnable` delivers it whatever the switches say.
    void LogEvent(AnalyticsEvent event, double customerValueIncrease, bool overrideEnable);

    virtual void Init() {}
    virtual void SetCustomDimension(CustomDimensionType /*dimension*/, const std::string& /*value*/) {}
    virtual void SetPrivacyOptedOut(bool /*optedOut*/) {}
    virtual void PauseDataUploading(bool /*isPaused*/) {}
    virtual void OnDeferredAppLinkFetched(const std::string& /*url*/) {}
    virtual void Upload() {}

protected:
    virtual void LogEventImpl(AnalyticsEvent event, double customerValueIncrease) = 0;

private:
    DESCRIBE(AnalyticsNetwork, (engine::AssetObject), NetworkName, type)
};

}  // namespace analytics
