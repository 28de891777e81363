#pragma once

#include "engine/animation/animation_curve.h"
#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/asset_object.h"
#include "game/pools/object_pool.h"

namespace engine {
class Painter;
}

namespace game {

/// How the invincibility glow pulses.
class GlowingVFXSettings : public engine::AssetObject {
public:
    Color StartColor;
    Color EndColor;
    /// Seconds of one pulse.
    float Duration = 1;
    /// The glow's scale on its part.
    float Size = 1;
    /// Over a pulse, from 0 to 1.
    engine::AnimationCurve AlphaOverLifetime;
    float AlphaMultiplier = 0.175f;

private:
    DESCRIBE(GlowingVFXSettings, (engine::AssetObject), StartColor, EndColor, Duration, Size, AlphaOverLifetime,
             AlphaMultiplier)
};

/// A pulsing glow and a trail of stars, which a body part borrows. The glow is drawn with its part, just above it; the
/// object itself matters only while it carries the trail.
class GlowingBodyPartEffect : public engine::Component, public IPoolable {
public:
    void OnEffectUpdate(float deltaTime);
    Color GlowColor() const { return _glowColor; }
    /// In the part's coordinates.
    void DrawGlow(engine::Painter& painter) const;

    void ShowTrail() { _starTrail->SetActive(true); }
    void HideTrail() { _starTrail->SetActive(false); }
    void FitToPart(Vec2 position, engine::Rotation rotation, float scale);

private:
    void OnEnable() override;

    Ref<GlowingVFXSettings> _settings;
    engine::SpritePtr _glowSprite;
    Ref<engine::SceneObject> _starTrail;
    Color _glowColor = Color::Clear;
    float _currentLifetime = 0;

    DESCRIBE(GlowingBodyPartEffect, (engine::Component), _settings, _glowSprite, _starTrail)
};

class GlowingBodyPartEffectPool : public ObjectPool<GlowingBodyPartEffect> {
    DESCRIBE(GlowingBodyPartEffectPool, (ObjectPool))
};

/// Where body parts borrow their effects.
class GlowingBodyPartEffectStorage : public engine::Component {
public:
    static inline Ref<GlowingBodyPartEffectStorage> Current;

    /// Null when the pool is exhausted.
    GlowingBodyPartEffect* GetEffect() { return _pool->Get(); }

private:
    void Awake() override { Current = this; }
    void Start() override { _pool->Init(); }

    Ref<GlowingBodyPartEffectPool> _pool;

    DESCRIBE(GlowingBodyPartEffectStorage, (engine::Component), _pool)
};

}  // namespace game
