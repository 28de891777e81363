/*
 * Keeps plain values and getters in two maps and turns them into one map of plain values when a
 * log is made. Set takes a name out of one map before it enters the other, and lookup, removal and
 * evaluation all rely on that.
 */
#include "analytics/awx/value_map.h"

#include "analytics/awx/ashwing_cloud.h"
#include "analytics/awx/internal_pools.h"

namespace analytics::awx {

using core::Json;
using core::JsonMap;

Json LogValue::Evaluate() const {
    if (!getter) return value;
    Json result;
    core::RunNonFatal([&] { result = getter(); }, AshwingCloud::Current);
    return result;
}

Json ValueMap::operator[](std::string_view key) const {
    const auto found = getters.find(key);
    return found == getters.end() ? values[key] : found->second.Evaluate();
}

void ValueMap::Set(const std::string& key, LogValue entry) {
    if (entry.getter) {
        values.Remove(key);
        getters.insert_or_assign(key, std::move(entry));
    } else {
        getters.erase(key);
        values.Set(key, std::move(entry.value));
    }
}

bool ValueMap::Remove(const std::string& key) {
    // Stopping at the first hit is enough, because a name is never in both maps.
    return values.Remove(key) || getters.erase(key) > 0;
}

void ValueMap::EvaluateGettersInto(JsonMap& map) const {
    for (const auto& [key, entry] : getters) {
        if (Json value = entry.Evaluate(); !value.IsNull()) map.Set(key, std::move(value));
    }
}

JsonMap ValueMap::Evaluate() const {
    JsonMap map = InternalPools::GetMap(Count());
    map.Merge(values);
    // Only the plain values need this sweep, as the getters' nulls are never added.
    map.RemoveNulls();
    EvaluateGettersInto(map);
    return map;
}

}  // namespace analytics::awx
