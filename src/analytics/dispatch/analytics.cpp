/*
 * Sends each call through ForEach, which visits the active networks in list order and picks them
 * by mask bit. The on and off switches play no part here: for events, the network itself checks
 * them in its LogEvent.
 */
#include "analytics/dispatch/analytics.h"

namespace analytics {

void Analytics::LogEvent(const AnalyticsEvent& event, Mask mask, bool overrideEnable) {
    // A network may move the data out of its event while delivering it, so sharing one would leave
    // later networks with an emptied event.
    ForEach(mask, [&](auto& network) { network.LogEvent(event.Clone(), event.CustomerValueIncrease, overrideEnable); });
}

void Analytics::SetCustomDimension(CustomDimensionType dimension, const std::string& value) {
    ForEach(Mask::All, [&](auto& network) { network.SetCustomDimension(dimension, value); });
}

void Analytics::SetLoggingEnabled(Mask mask, bool enabled) {
    ForEach(mask, [&](auto& network) { network.SetLoggingEnabled(enabled); });
}

void Analytics::SetPrivacyOptedOut(bool optedOut, Mask mask) {
    ForEach(mask, [&](auto& network) { network.SetPrivacyOptedOut(optedOut); });
}

void Analytics::PauseDataUploading(bool isPaused, Mask mask) {
    ForEach(mask, [&](auto& network) { network.PauseDataUploading(isPaused); });
}

void Analytics::OnDeferredAppLinkFetched(const std::string& url, Mask mask) {
    ForEach(mask, [&](auto& network) { network.OnDeferredAppLinkFetched(url); });
}

void Analytics::Upload(Mask mask) {
    ForEach(mask, &AnalyticsNetwork::Upload);
}

void Analytics::ForEach(Mask mask, const std::function<void(AnalyticsNetwork&)>& call) {
    // This walks the live list, so replacing it during a call would invalidate the loop.
    for (AnalyticsNetwork* network : _networks) {
        if (network && network->IsIn(mask)) call(*network);
    }
}

}  // namespace analytics
