#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace game {

struct ObjectPoolItem {
    Ref<engine::SceneObject> objectToPool;
    int amountToPool = 0;
    bool shouldExpand = false;
    std::vector<Ref<engine::SceneObject>> pooledObjects;

    DESCRIBE(ObjectPoolItem, (), objectToPool, amountToPool, shouldExpand)
};

/// Pools plain objects by the tag of their template. An object is free while it is inactive.
class ObjectPooler : public engine::Component {
public:
    std::vector<ObjectPoolItem> itemsToPool;

    void CreatePool();
    /// Null for an unknown tag.
    ObjectPoolItem* GetPooledItem(std::string_view tag);
    /// A free object, still inactive; else a new active one if the pool may grow; else null.
    engine::SceneObject* GetPooledObject(std::string_view tag);
    void DeactivePoolObjects(std::string_view tag);

private:
    DESCRIBE(ObjectPooler, (engine::Component), itemsToPool)
};

}  // namespace game
