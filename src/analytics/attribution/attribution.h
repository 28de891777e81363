#pragma once

#include "analytics/dispatch/analytics_network.h"
#include "engine/scene/component.h"

namespace analytics {

/// The attribution service. It has no native switch, and no override gets past the game's own.
class AppsflyerAnalyticsNetwork : public AnalyticsNetwork {
public:
    static constexpr char FIRST_LAUNCH_FLAG[] = "snake.halvane.AppsflyerAnalyticsNetwork.first_launch_flag";

    bool IsEnabled() const override { return true; }
    /// Once on a device, has the first opening reported when a profile is there.
    void Init() override;

private:
    void LogEventImpl(AnalyticsEvent event, double customerValueIncrease) override;
    void LogFirstAppOpen();

    DESCRIBE(AppsflyerAnalyticsNetwork, (AnalyticsNetwork))
};

/// Keeps the attribution SDK on the player who is signed in, and stops it while there is none.
class AppsflyerSdkComponent : public engine::Component {
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void OnAccessNew();
    void OnAccessFailed();
    void OnProfileSwitched();

    DESCRIBE(AppsflyerSdkComponent, (engine::Component))
};

}  // namespace analytics
