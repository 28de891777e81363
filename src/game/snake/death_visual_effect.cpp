/*
 * Plays a one-shot sprite burst from a pool. The manager fetches an effect, places and scales it,
 * activates its owner and starts the routine, which steps through the frames and ends in Remove.
 * That hides the burst and invokes onRemove.
 */
#include "game/snake/death_visual_effect.h"

namespace game {
namespace {

constexpr float SecondsPerSprite = 0.02f;

}  // namespace

void DeathVisualEffect::SetScale(Vec3 scale) {
    if (deathExplosion) deathExplosion->SetLocalScale(scale * deathExplosionSizeMultiplier);
}

void DeathVisualEffect::SetPosition(Vec3 position) {
    if (deathExplosion) deathExplosion->SetPosition(position);
}

void DeathVisualEffect::PlayDeathExplosionAnimation() {
    StartRoutine(Animate());
}

Routine DeathVisualEffect::Animate() {
    for (const engine::SpritePtr& sprite : deathExplosionSprites) {
        deathExplosionRenderer->sprite = sprite;
        co_await engine::Seconds(SecondsPerSprite);
    }
    co_await engine::NextFrame();
    Remove();
}

void DeathVisualEffect::Remove() {
    if (deathExplosion) deathExplosion->SetActive(false);
    onRemove.Invoke();
}

void DeathVisualEffectManager::StartDeathExplosionEffect(Vec3 scale, Vec3 position) {
    DeathVisualEffect* effect = effectPool->Get();
    // When the pool hands out nothing, the death simply goes without a burst.
    if (!effect) return;
    effect->SetPosition(position);
    effect->SetScale(scale);
    effect->Owner().SetActive(true);
    effect->PlayDeathExplosionAnimation();
}

}  // namespace game
