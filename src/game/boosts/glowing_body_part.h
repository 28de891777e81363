#pragma once

#include "engine/base/object.h"

namespace game {

class GlowingBodyPartEffect;

/// A body part's share of the invincibility look. Its effect goes back to the pool whenever nothing is drawn.
class GlowingBodyPart {
public:
    bool HasEffect() const { return _effect != nullptr; }
    /// Null while it shows neither.
    GlowingBodyPartEffect* Effect() const { return _effect; }
    bool IsGlowShown() const { return _glowShown; }
    bool IsTrailShown() const { return _trailsShown; }

    // With no effect to be had, nothing shows.
    void TryShowGlow();
    void TryShowTrails();
    void TryHideGlow();
    void TryHideTrails();
    void OnEffectUpdate(float deltaTime);

private:
    bool TrySetupEffect();
    void TryReleaseEffect();

    Ref<GlowingBodyPartEffect> _effect;
    bool _glowShown = false;
    bool _trailsShown = false;
};

}  // namespace game
