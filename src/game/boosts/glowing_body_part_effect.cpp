/*
 * Pulses the glow's colour over a repeating lifetime, draws it scaled about the part's origin, and
 * places the object on a part.
 */
#include "game/boosts/glowing_body_part_effect.h"

#include "engine/render/painter.h"

namespace game {

void GlowingBodyPartEffect::OnEnable() {
    // A reused effect starts a new pulse, and stays transparent until its first update.
    _currentLifetime = 0;
    _glowColor = Color::Clear;
}

void GlowingBodyPartEffect::OnEffectUpdate(float deltaTime) {
    const GlowingVFXSettings& settings = *_settings;
    // The overshoot is dropped: with a Duration of 1, a lifetime of 1.1 restarts at 0, not 0.1.
    // Time is sampled before deltaTime is added, so a pulse does begin at 0.
    if (_currentLifetime > settings.Duration) _currentLifetime = 0;
    const float time = engine::InverseLerp(0, settings.Duration, _currentLifetime);
    _currentLifetime += deltaTime;
    const float alpha = settings.AlphaOverLifetime.Evaluate(time) * settings.AlphaMultiplier;
    _glowColor = engine::Lerp(settings.StartColor, settings.EndColor, time).WithAlpha(alpha);
}

void GlowingBodyPartEffect::DrawGlow(engine::Painter& painter) const {
    const engine::Rect2& bounds = _glowSprite->Bounds();
    const auto area = engine::Rect2::FromCorners(bounds.Min() * _settings->Size, bounds.Max() * _settings->Size);
    painter.DrawSprite(*_glowSprite, area, {.color = _glowColor, .additive = true});
}

void GlowingBodyPartEffect::FitToPart(Vec2 position, engine::Rotation rotation, float scale) {
    Owner().SetPosition(Vec3(position, 0));
    Owner().SetRotation(rotation);
    Owner().SetLocalScale(Vec3(scale * _settings->Size));
}

}  // namespace game
