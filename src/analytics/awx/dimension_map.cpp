/*
 * Keeps named values, some computed by getters, and passes each change on to the snapshots it has
 * handed out.
 */
#include "analytics/awx/dimension_map.h"

#include "analytics/awx/internal_pools.h"

namespace analytics::awx {

using core::JsonMap;

void DimensionMap::Set(const std::string& key, LogValue value) {
    const core::Json* stored = m_DynamicMap.values.Find(key);
    // A getter is never skipped as unchanged, since its result may differ from the stored value.
    if (stored && !value.getter && *stored == value.value) return;
    // Snapshots get the evaluated value, before the original, getter included, is moved into the
    // map.
    for (const auto& snapshot : m_TrackedList) snapshot->Set(key, value.Evaluate());
    m_DynamicMap.Set(key, std::move(value));
}

void DimensionMap::Add(const std::string& key, LogValue value) {
    if (!ContainsKey(key)) Set(key, std::move(value));
}

std::shared_ptr<const JsonMap> DimensionMap::MakeTrackedMap() {
    return m_TrackedList.emplace_back(std::make_shared<JsonMap>(MakeUntrackedMap()));
}

void DimensionMap::ClearTrackedObjects() {
    // Whoever still holds a snapshot loses its contents here.
    for (const auto& snapshot : m_TrackedList) InternalPools::Return(std::move(*snapshot));
    m_TrackedList.clear();
}

bool DimensionMap::ShallowEquals(const JsonMap& other) const {
    return m_DynamicMap.getters.empty() && m_DynamicMap.values == other;
}

void DimensionMap::TrimExcess() {
    m_DynamicMap = ValueMap(m_DynamicMap);
    m_TrackedList.shrink_to_fit();
}

}  // namespace analytics::awx
