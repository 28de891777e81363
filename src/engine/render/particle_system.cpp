#include "engine/render/particle_system.h"

#include "engine/app/application.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/render/bounds.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

/// A longer move within one frame is a jump, along which nothing is strewn.
constexpr float LongestStride = 20;

float Within(Vec2 range) {
    return range.x == range.y ? range.x : Random::EffectsRange(range.x, range.y);
}

Vec2 InsideUnitCircle() {
    return Rotation::FromDegrees(Random::EffectsRange(0, 360)).Right() * std::sqrt(Random::EffectsRange(0, 1));
}

}  // namespace

void ParticleSystem::Play() {
    if (_state == State::Stopped) {
        _roundTime = 0;
        _owed = 0;
        _isBurstDue = true;
    }
    if (_state != State::Playing) _lastPosition.reset();
    _state = State::Playing;
}

void ParticleSystem::Pause() {
    if (_state == State::Playing) _state = State::Paused;
}

void ParticleSystem::Stop() {
    _state = State::Stopped;
}

void ParticleSystem::Clear() {
    _particles.clear();
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    _particles.reserve(std::max(maxParticles, 0));
    if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    Stop();
    Clear();
}

void ParticleSystem::LateUpdate() {
    if (_state == State::Paused || !Application::IsSeen()) return;
    MoveParticles(Time::DeltaTime());
    if (_state == State::Playing) EmitFor(Time::DeltaTime());
}

void ParticleSystem::MoveParticles(float seconds) {
    const float keptSpeed = std::max(1 - drag * seconds, 0.f);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitFor(float seconds) {
    Affine emitter = worldSpace ? Owner().LocalToWorld() : Affine();
    const Vec2 position = Owner().Position();
    Vec2 stride = position - _lastPosition.value_or(position);
    if (glm::length(stride) > LongestStride) stride = Vec2(0);
    _lastPosition = position;

    if (std::exchange(_isBurstDue, false)) {
        for (int count = std::min(burst, maxParticles); count > 0; --count) Emit(emitter);
    }
    _owed += rate * seconds + ratePerUnit * glm::length(stride);
    const int count = std::min(FloorToInt(_owed), maxParticles);
    _owed -= std::floor(_owed);
    for (int index = 1; index <= count; ++index) {
        if (worldSpace)
            emitter.origin = position - stride * (1 - static_cast<float>(index) / static_cast<float>(count));
        Emit(emitter);
    }

    _roundTime += seconds;
    if (_roundTime < duration) return;
    _roundTime = 0;
    _isBurstDue = loop;
    if (!loop) Stop();
}

void ParticleSystem::Emit(const Affine& emitter) {
    if (ParticleCount() >= maxParticles) return;
    const Vec2 heading = Rotation::FromDegrees(direction + Within(Vec2(-spread, spread) / 2.f)).Right();
    _particles.push_back({.position = emitter.Point(radius > 0 ? InsideUnitCircle() * radius : Vec2(0)),
                          .velocity = emitter.Vector(heading * Within(speedRange)),
                          .size = Within(sizeRange) * glm::length(emitter.x),
                          .angle = Within(angleRange),
                          .spin = Within(spinRange),
                          .lifetime = std::max(Within(lifetimeRange), 1e-3f),
                          .age = 0});
}

Affine ParticleSystem::ParticlesToWorld() const {
    return worldSpace ? Affine() : Owner().LocalToWorld();
}

Rect2 ParticleSystem::WorldBounds() const {
    if (!sprite) return {};
    const float reach = glm::length(sprite->Size()) / sprite->Size().x / 2 * std::max(endScale, 1.f);
    BoundsBuilder builder;
    for (const Particle& particle : _particles) builder.Add(particle.position, particle.size * reach);
    return MappedBounds(ParticlesToWorld(), builder.Bounds());
}

void ParticleSystem::Draw(Painter& painter, const Affine& worldToScreen) const {
    if (!sprite) return;
    const Affine toScreen = worldToScreen * ParticlesToWorld();
    const Vec2 half = sprite->Size() / sprite->Size().x / 2.f;
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * Lerp(1.f, endScale, life);
        const Rotation turn = Rotation::FromDegrees(particle.angle);
        Color color = Lerp(startColor, endColor, life);
        if (life < fadeIn) color.a *= life / fadeIn;
        painter.SetTransform(toScreen * Affine{turn.Right() * size, turn.Up() * size, particle.position});
        painter.DrawSprite(*sprite, Rect2::FromCorners(-half, half), {color, additive});
    }
}

}  // namespace engine
