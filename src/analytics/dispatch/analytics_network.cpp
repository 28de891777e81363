/*
 * Names dimensions and decides whether an event gets through to a network's own delivery.
 */
#include "analytics/dispatch/analytics_network.h"

#include <stdexcept>

#include "app/device/native_enable_feature_plugin.h"
#include "engine/describe/enum_names.h"

namespace analytics {

std::string_view CustomDimensionTypeExtensions::ToStringNonAlloc(CustomDimensionType customDimensionType) {
    // The names come from the enum's description, so a new dimension must be listed there too, or
    // it throws as the unused value 1 does.
    for (const auto& [name, value] : engine::Enumerators<CustomDimensionType>()) {
        if (value == static_cast<int>(customDimensionType)) return name;
    }
    throw std::out_of_range("customDimensionType");
}

bool AnalyticsNetwork::IsEnabled() const {
    return app::NativeEnableFeaturePlugin::IsFeatureEnabled(NetworkName, true);
}

void AnalyticsNetwork::LogEvent(AnalyticsEvent event, double customerValueIncrease, bool overrideEnable) {
    // The native switch is asked again for each event; the override skips both switches.
    if (overrideEnable || (IsEnabled() && IsLoggingEnabled)) LogEventImpl(std::move(event), customerValueIncrease);
}

}  // namespace analytics
