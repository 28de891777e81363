/*
 * Renders an event as text, writing its data as "key : value" entries joined by "; ".
 */
#include "analytics/analytics_event.h"

#include <fmt/format.h>

namespace analytics {

std::string AnalyticsEvent::ToString() const {
    std::vector<std::string> entries;
    for (const auto& [key, value] : EventData) entries.push_back(key + " : " + value.ToText());
    return fmt::format("Name: {} Category: {} Data: {}", Name, Category, fmt::join(entries, "; "));
}

}  // namespace analytics
