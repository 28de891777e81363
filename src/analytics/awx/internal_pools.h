#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "core/json/json.h"

namespace analytics::awx {

/// One record for the service. It is shared because a log made before the base record is ready is completed later,
/// wherever it is by then.
using Log = std::shared_ptr<core::JsonMap>;
using Logs = std::vector<Log>;

/// Keeps the storage of sent logs for the next ones.
class InternalPools {
public:
    /// Empty, with room for `cap` entries.
    static core::JsonMap GetMap(std::size_t cap = 0);
    static void Return(core::JsonMap&& map);
    /// Takes the logs with their nested maps, and empties the list.
    static void ReturnChildren(Logs& list);
    static void Clear() { s_AvailableMaps = {}; }

private:
    static inline std::vector<core::JsonMap> s_AvailableMaps;
};

}  // namespace analytics::awx
