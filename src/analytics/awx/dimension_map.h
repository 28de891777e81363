#pragma once

#include <memory>
#include <vector>

#include "analytics/awx/value_map.h"

namespace analytics::awx {

/// The custom dimensions: named values of which every log carries a snapshot. They last for the run.
class DimensionMap {
public:
    core::Json operator[](std::string_view key) const { return m_DynamicMap[key]; }
    bool ContainsKey(std::string_view key) const { return m_DynamicMap.Contains(key); }
    std::size_t Count() const { return m_DynamicMap.Count(); }
    const ValueMap& Entries() const { return m_DynamicMap; }

    /// A change also reaches the tracked snapshots.
    void Set(const std::string& key, LogValue value);
    /// Leaves a key that is already there as it is.
    void Add(const std::string& key, LogValue value);
    // Tracked snapshots keep what these two remove.
    bool Remove(const std::string& key) { return m_DynamicMap.Remove(key); }
    void Clear() { m_DynamicMap = {}; }

    core::JsonMap MakeUntrackedMap() const { return m_DynamicMap.Evaluate(); }
    /// A snapshot that receives every later change, until ClearTrackedObjects empties it.
    std::shared_ptr<const core::JsonMap> MakeTrackedMap();
    void ClearTrackedObjects();

    bool ShallowEquals(const core::JsonMap& other) const;
    void TrimExcess();

private:
    ValueMap m_DynamicMap;
    std::vector<std::shared_ptr<core::JsonMap>> m_TrackedList;
};

}  // namespace analytics::awx
