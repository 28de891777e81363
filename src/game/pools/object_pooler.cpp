/*
 * Keeps a list of scene objects for each template and finds a free one by scanning for the first
 * that is inactive. Nothing is checked out, so a caller must activate an idle object before asking
 * again, or it gets the same one.
 */
#include "game/pools/object_pooler.h"

#include "engine/scene/templates.h"

namespace game {
namespace {

engine::SceneObject& Grow(ObjectPoolItem& item, bool isActive) {
    engine::SceneObject& object = engine::Instantiate(*item.objectToPool);
    object.SetActive(isActive);
    item.pooledObjects.emplace_back(&object);
    return object;
}

}  // namespace

void ObjectPooler::CreatePool() {
    for (ObjectPoolItem& item : itemsToPool) {
        item.pooledObjects.clear();
        for (int i = 0; i < item.amountToPool; ++i) Grow(item, false);
    }
}

ObjectPoolItem* ObjectPooler::GetPooledItem(std::string_view tag) {
    for (ObjectPoolItem& item : itemsToPool) {
        // If two templates share a tag, the first in the list is used.
        if (item.objectToPool->Tag() == tag) return &item;
    }
    return nullptr;
}

engine::SceneObject* ObjectPooler::GetPooledObject(std::string_view tag) {
    ObjectPoolItem* item = GetPooledItem(tag);
    if (!item) return nullptr;
    for (engine::SceneObject* object : item->pooledObjects) {
        if (object && !object->ActiveInHierarchy()) return object;
    }
    return item->shouldExpand ? &Grow(*item, true) : nullptr;
}

void ObjectPooler::DeactivePoolObjects(std::string_view tag) {
    const ObjectPoolItem* item = GetPooledItem(tag);
    if (!item) return;
    // Being inactive is what makes them free, so GetPooledObject can hand them out again.
    for (engine::SceneObject* object : item->pooledObjects) {
        if (object) object->SetActive(false);
    }
}

}  // namespace game
