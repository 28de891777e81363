#pragma once

#include <functional>
#include <string>
#include <vector>

#include "analytics/dispatch/analytics_network.h"

namespace analytics {

using NetworkList = std::vector<Ref<AnalyticsNetwork>>;

/// The funnel that every event passes: it holds the active networks and hands a call, in their order, to each one that
/// the mask names. Until it has networks, events vanish.
class Analytics {
public:
    using Mask = OVAnalyticsNetworkType;

    /// Never from inside a network's delivery.
    static void SetNetworks(NetworkList list) { _networks = std::move(list); }

    /// Each network gets a copy of its own.
    static void LogEvent(const AnalyticsEvent& event, Mask mask, bool overrideEnable);
    /// Reaches every network, whatever its switches say.
    static void SetCustomDimension(CustomDimensionType dimension, const std::string& value);

    static void SetLoggingEnabled(Mask mask, bool enabled);
    static void SetPrivacyOptedOut(bool optedOut, Mask mask);
    static void PauseDataUploading(bool isPaused, Mask mask);
    static void OnDeferredAppLinkFetched(const std::string& url, Mask mask);
    static void Upload(Mask mask);

private:
    static void ForEach(Mask mask, const std::function<void(AnalyticsNetwork&)>& call);

    static inline NetworkList _networks;
};

}  // namespace analytics
