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
};

}  // namespace analytics
