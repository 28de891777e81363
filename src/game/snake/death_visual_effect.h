#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "game/pools/object_pool.h"

namespace game {

/// The burst where a snake dies. It plays its frames once and goes back to its pool.
class DeathVisualEffect : public engine::Component, public IPoolable {
public:
    void SetScale(Vec3 scale);
    void SetPosition(Vec3 position);
    void PlayDeathExplosionAnimation();
    void Remove();

private:
    Routine Animate();

    Ref<engine::SceneObject> deathExplosion;
    Ref<engine::SpriteRenderer> deathExplosionRenderer;
    std::vector<engine::SpritePtr> deathExplosionSprites;
    float deathExplosionSizeMultiplier = 8;

    DESCRIBE(DeathVisualEffect, (engine::Component), deathExplosion, deathExplosionRenderer, deathExplosionSprites,
             deathExplosionSizeMultiplier)
};

class DeathEffectObjectPool : public ObjectPool<DeathVisualEffect> {
    DESCRIBE(DeathEffectObjectPool, (ObjectPool))
};

/// Plays death explosions, as many at once as its pool holds.
class DeathVisualEffectManager : public engine::Component {
public:
    static inline Ref<DeathVisualEffectManager> Instance;

    void Initialize() { effectPool->Init(); }
    void StartDeathExplosionEffect(Vec3 scale, Vec3 position);

private:
    void Awake() override { Instance = this; }

    Ref<DeathEffectObjectPool> effectPool;

    DESCRIBE(DeathVisualEffectManager, (engine::Component), effectPool)
};

}  // namespace game
