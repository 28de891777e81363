/*
 * Lends a body part one pooled effect that serves both its glow and its trails. Hiding either
 * clears its flag first and then asks for a release, which goes ahead only when both flags are
 * down.
 */
#include "game/boosts/glowing_body_part.h"

#include "game/boosts/glowing_body_part_effect.h"

namespace game {

void GlowingBodyPart::TryShowGlow() {
    // A failed setup leaves the flag false, so the next call tries again.
    if (!_glowShown) _glowShown = TrySetupEffect();
}

void GlowingBodyPart::TryShowTrails() {
    if (_trailsShown || !TrySetupEffect()) return;
    _effect->ShowTrail();
    _trailsShown = true;
}

void GlowingBodyPart::TryHideGlow() {
    if (std::exchange(_glowShown, false)) TryReleaseEffect();
}

void GlowingBodyPart::TryHideTrails() {
    if (!std::exchange(_trailsShown, false)) return;
    if (_effect) _effect->HideTrail();
    TryReleaseEffect();
}

void GlowingBodyPart::OnEffectUpdate(float deltaTime) {
    if (_glowShown) _effect->OnEffectUpdate(deltaTime);
}

bool GlowingBodyPart::TrySetupEffect() {
    if (_effect) return true;
    if (GlowingBodyPartEffectStorage* storage = GlowingBodyPartEffectStorage::Current) _effect = storage->GetEffect();
    if (_effect) _effect->Owner().SetActive(true);
    return HasEffect();
}

void GlowingBodyPart::TryReleaseEffect() {
    if (_glowShown || _trailsShown || !_effect) return;
    // The member is emptied before onRemove fires, so listeners find this part holding nothing.
    std::exchange(_effect, nullptr)->onRemove.Invoke();
}

}  // namespace game
