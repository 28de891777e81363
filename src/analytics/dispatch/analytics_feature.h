#pragma once

#include "analytics/dispatch/analytics.h"
#include "app/features/feature.h"
#include "engine/scene/component.h"

namespace analytics {

/// Starts the configured networks whose native switch is on; the others stay out for the run. The game logs through it.
class AnalyticsFeature : public app::Feature {
public:
    using Mask = OVAnalyticsNetworkType;

    NetworkList Networks;

    app::IFeature* Init(app::IContext* context) override;

    void LogEvent(const AnalyticsEvent& event, Mask mask, bool overrideEnable = false) const {
        Analytics::LogEvent(event, mask, overrideEnable);
    }
    void LogEvent(std::string name, std::string category, core::JsonMap eventData, Mask mask) const {
        LogEvent({std::move(name), std::move(category), std::move(eventData)}, mask);
    }
    void SetCustomDimension(CustomDimensionType dimension, const std::string& value) const {
        Analytics::SetCustomDimension(dimension, value);
    }
    void SetLoggingEnabled(Mask mask, bool enabled) const { Analytics::SetLoggingEnabled(mask, enabled); }
    void SetPrivacyOptedOut(bool optedOut, Mask mask) const { Analytics::SetPrivacyOptedOut(optedOut, mask); }
    void PauseDataUploading(bool isPaused, Mask mask) const { Analytics::PauseDataUploading(isPaused, mask); }
    void Upload(Mask mask) const { Analytics::Upload(mask); }

private:
    DESCRIBE(AnalyticsFeature, (app::Feature), Networks)
};

/// Makes its own networks the active ones as it wakes, without choosing among them or starting them. It is for a scene
/// that runs without the feature.
class AnalyticsConfig : public engine::Component {
public:
    NetworkList Networks;

private:
    void Awake() override { Analytics::SetNetworks(Networks); }

    DESCRIBE(AnalyticsConfig, (engine::Component), Networks)
};

}  // namespace analytics
