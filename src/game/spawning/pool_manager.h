#pragma once

#include <string_view>

#include "game/pools/object_pooler.h"

namespace game {

/// Places power-ups from a pool, for game modes that have them.
class poolManager : public engine::Component {
public:
    static inline Ref<poolManager> current;

    static constexpr std::string_view HuntPowerUpTag = "huntPowerUp";
    static constexpr std::string_view BlitzPowerUpTag = "blitzPowerUp";
    static constexpr std::string_view PlayerObjecTag = "Player";

    Ref<ObjectPooler> pooler;

    void CreatePool() { pooler->CreatePool(); }
    /// Null when the pool has none of that tag.
    engine::SceneObject* SpawnPooledObject(std::string_view tag, Vec2 position);
    void SpawnBlitzPowerUp(Vec2 position) { SpawnPowerUp(BlitzPowerUpTag, position); }
    void SpawnHuntPowerUp(Vec2 position) { SpawnPowerUp(HuntPowerUpTag, position); }
    void DespawnAllPowerUps();

private:
    void Awake() override { current = this; }
    void SpawnPowerUp(std::string_view tag, Vec2 position);

    DESCRIBE(poolManager, (engine::Component), pooler)
};

}  // namespace game
