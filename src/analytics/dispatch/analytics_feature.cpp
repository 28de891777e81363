/*
 * Runs Init on each enabled network before the new list replaces the old one, so listed networks
 * are already started.
 */
#include "analytics/dispatch/analytics_feature.h"

namespace analytics {

app::IFeature* AnalyticsFeature::Init(app::IContext* /*context*/) {
    NetworkList active;
    active.reserve(Networks.size());
    for (const auto& network : Networks) {
        if (!network->IsEnabled()) continue;
        network->Init();
        active.push_back(network);
    }
    Analytics::SetNetworks(std::move(active));
    return this;
}

}  // namespace analytics
