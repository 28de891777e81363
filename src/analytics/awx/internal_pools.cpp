#include "analytics/awx/internal_pools.h"

#include "analytics/awx/schema.h"

namespace analytics::awx {

using core::JsonMap;

JsonMap InternalPools::GetMap(std::size_t cap) {
    JsonMap map;
    if (!s_AvailableMaps.empty()) {
        map = std::move(s_AvailableMaps.back());
        s_AvailableMaps.pop_back();
    }
    map.Reserve(cap);
    return map;
}

void InternalPools::Return(JsonMap&& map) {
    map.Clear();
    s_AvailableMaps.push_back(std::move(map));
}

void InternalPools::ReturnChildren(Logs& list) {
    for (const Log& log : list) {
        // In the reverse of the order they are taken, so that each comes back to the job it has room for.
        for (const auto key : {Schema::Extras::custom_dimensions, Schema::Extras::custom}) {
            core::Json* child = log->Find(engine::EnumName(key));
            if (child && child->IsMap()) Return(std::move(*child->If<JsonMap>()));
        }
        Return(std::move(*log));
    }
    list.clear();
}

}  // namespace analytics::awx
