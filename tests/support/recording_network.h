/*
 * Stands in for an analytics destination and keeps the events and dimensions it receives in public
 * members for a test to read.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "analytics/dispatch/analytics_network.h"

namespace test {

/// A destination that keeps what it is given.
class RecordingNetwork : public analytics::AnalyticsNetwork {
public:
    // Returns a reference to the network that Create made, so the caller does not own it.
    static RecordingNetwork& For(analytics::OVAnalyticsNetworkType bit) {
        auto& network = Create<RecordingNetwork>();
        network.type = bit;
        return network;
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& event : events) names.push_back(event.Name);
        return names;
    }

    bool IsEnabled() const override { return isSwitchedOn; }
    void SetCustomDimension(analytics::CustomDimensionType dimension, const std::string& value) override {
        // The name is copied into a string of its own as the key. A later value for the same
        // dimension replaces the earlier one.
        dimensions[std::string(analytics::CustomDimensionTypeExtensions::ToStringNonAlloc(dimension))] = value;
    }

    bool isSwitchedOn = true;
    std::vector<analytics::AnalyticsEvent> events;
    std::map<std::string, std::string> dimensions;

private:
    // Events stay in the order of arrival, repeats included, and the number passed along is
    // dropped.
    void LogEventImpl(analytics::AnalyticsEvent event, double) override { events.push_back(std::move(event)); }
};

}  // namespace test
