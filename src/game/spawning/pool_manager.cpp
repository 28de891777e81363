/*
 * Takes objects from the pool by tag, activates and places them, and deactivates power-ups by tag
 * again; when the pool has none to give, a power-up is logged as an error and skipped.
 */
#include "game/spawning/pool_manager.h"

namespace game {

engine::SceneObject* poolManager::SpawnPooledObject(std::string_view tag, Vec2 position) {
    engine::SceneObject* object = pooler->GetPooledObject(tag);
    if (!object) return nullptr;
    object->SetActive(true);
    object->SetPosition({position, 0});
    return object;
}

void poolManager::SpawnPowerUp(std::string_view tag, Vec2 position) {
    if (!SpawnPooledObject(tag, position)) engine::LogError("The pool has no free {}", tag);
}

void poolManager::DespawnAllPowerUps() {
    pooler->DeactivePoolObjects(HuntPowerUpTag);
    pooler->DeactivePoolObjects(BlitzPowerUpTag);
}

}  // namespace game
