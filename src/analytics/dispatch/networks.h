#pragma once

#include "analytics/dispatch/analytics_network.h"

namespace analytics {

/// Our own analytics service. It takes an event's name and attributes, but not its category.
class AshwingCloudAnalyticsNetwork : public AnalyticsNetwork {
public:
    void Init() override;
    void SetCustomDimension(CustomDimensionType dimension, const std::string& value) override;

private:
    void LogEventImpl(AnalyticsEvent event, double customerValueIncrease) override;

    DESCRIBE(AshwingCloudAnalyticsNetwork, (AnalyticsNetwork))
};

/// The crash reports: every event becomes a breadcrumb, and every dimension an attribute.
class BacktraceAnalyticsNetwork : public AnalyticsNetwork {
public:
    void SetCustomDimension(CustomDimensionType dimension, const std::string& value) override;

private:
    void LogEventImpl(AnalyticsEvent event, double customerValueIncrease) override;

    DESCRIBE(BacktraceAnalyticsNetwork, (AnalyticsNetwork))
};

}  // namespace analytics
