#pragma once

#include <string>

#include "core/json/json.h"

namespace analytics {

/// One thing that happened, for the analytics destinations.
struct AnalyticsEvent {
    std::string Name;
    std::string Category;
    core::JsonMap EventData;
    float CustomerValueIncrease = 0;

    /// Without the customer value, which travels beside the event.
    AnalyticsEvent Clone() const { return {Name, Category, EventData}; }
    void SetEventName(std::string newName) { Name = std::move(newName); }
    std::string ToString() const;
};

}  // namespace analytics
