/*
 * Moves, gives off and draws particles, putting the work off while the application is not seen. In
 * a seen frame the living particles are moved first, then `Plan` decides the births and `GiveOff`
 * makes them. In an unseen frame only the frame's length and its planned births are stored, and
 * `CatchUp` later replays them in the same order. Systems with stored frames stand in the shared
 * list `keeping`, which holds bare pointers, so a system has to leave it before it dies.
 */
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

/// The systems that keep frames that nothing saw, in the order they began.
std::vector<ParticleSystem*> keeping;

// Equal ends give the value itself and draw no random number.
float Within(Vec2 range) {
    return range.x == range.y ? range.x : Random::EffectsRange(range.x, range.y);
}

Vec2 InsideUnitCircle() {
    // The root spreads points evenly by area: half the radius holds a quarter of the disc, and a
    // draw of 0.25 gives 0.5.
    return Rotation::FromDegrees(Random::EffectsRange(0, 360)).Right() * std::sqrt(Random::EffectsRange(0, 1));
}

}  // namespace

ParticleSystem::~ParticleSystem() {
    ForgetUnseen();
}

void ParticleSystem::CatchUpAll() {
    // Each takes itself off the list.
    while (!keeping.empty()) keeping.front()->CatchUp();
}

void ParticleSystem::Play() {
    // Only a stopped system begins a new round; a paused one goes on with its time and its owed
    // births.
    if (_state == State::Stopped) {
        _roundTime = 0;
        _owed = 0;
        _isBurstDue = true;
    }
    // Forgets where it last was, so that a move made while it was not playing strews nothing.
    if (_state != State::Playing) _lastPosition.reset();
    _state = State::Playing;
}

void ParticleSystem::Pause() {
    if (_state == State::Playing) _state = State::Paused;
}

// Particles already alive go on moving and ageing, as `LateUpdate` skips them only when paused.
void ParticleSystem::Stop() {
    _state = State::Stopped;
}

void ParticleSystem::Clear() {
    _particles.clear();
    // Frames left stored would bring births back when replayed.
    ForgetUnseen();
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
    if (_state == State::Paused) return;
    const float seconds = Time::DeltaTime();
    if (!Application::IsSeen()) return KeepUnseen(seconds);
    MoveParticles(seconds);
    if (_state == State::Playing) GiveOff(Plan(seconds));
}

void ParticleSystem::MoveParticles(float seconds) {
    // Held at 0, since a long frame would otherwise turn the velocity round: drag 2 over 0.1 s
    // keeps 0.8 of it, over 1 s nothing.
    const float keptSpeed = std::max(1 - drag * seconds, 0.f);
    for (Particle& particle : _particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * keptSpeed + gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

// Takes all it needs of the owner's place now, so that the births can be made later, after the
// owner has moved on. It advances the round, so it may run only once a frame.
ParticleSystem::Births ParticleSystem::Plan(float seconds) {
    Births births{.position = Owner().Position()};
    births.stride = births.position - _lastPosition.value_or(births.position);
    if (glm::length(births.stride) > LongestStride) births.stride = Vec2(0);
    _lastPosition = births.position;

    if (std::exchange(_isBurstDue, false)) births.burst = std::max(std::min(burst, maxParticles), 0);
    _owed += rate * seconds + ratePerUnit * glm::length(births.stride);
    births.count = std::max(std::min(FloorToInt(_owed), maxParticles), 0);
    // Only the fraction is carried over: at 0.5 births a frame, one comes every second frame.
    // Whole births above `maxParticles` are dropped, not saved up.
    _owed -= std::floor(_owed);

    if (worldSpace && births.burst + births.count > 0) births.emitter = Owner().LocalToWorld();

    _roundTime += seconds;
    if (_roundTime >= duration) {
        _roundTime = 0;
        _isBurstDue = loop;
        // The births planned above are still given off, as they are returned after the stop.
        if (!loop) Stop();
    }
    return births;
}

void ParticleSystem::GiveOff(const Births& births) {
    Affine emitter = births.emitter;
    for (int count = births.burst; count > 0; --count) Emit(emitter);
    for (int index = 1; index <= births.count; ++index) {
        // Spreads the births along the frame's move: of four, they lie 0.75, 0.5, 0.25 and 0 of
        // the stride behind, the last at the owner's present place.
        const float behind = 1 - static_cast<float>(index) / static_cast<float>(births.count);
        if (worldSpace) emitter.origin = births.position - births.stride * behind;
        Emit(emitter);
    }
}

float ParticleSystem::LongestLifetime() const {
    return std::max({lifetimeRange.x, lifetimeRange.y, 1e-3f});
}

void ParticleSystem::KeepUnseen(float seconds) {
    const Births births = _state == State::Playing ? Plan(seconds) : Births{};
    const bool givesOff = births.burst + births.count > 0;
    if (_unseen.empty()) {
        if (!givesOff && _particles.empty()) return;
        keeping.push_back(this);
        // Two lifetimes of frames at this pace, with the frame or two more that their seconds take where they add up
        // short, and as many again that wait to be let go together.
        if (_unseen.capacity() == 0 && seconds > 0) {
            // With a lifetime of 1 s and frames of 0.25 s this is 2 * (8 + 3) = 22 frames.
            _unseen.reserve(2 * (static_cast<std::size_t>(2 * LongestLifetime() / seconds) + 3));
        }
    }
    _unseen.push_back({seconds, births});
    _unseenSeconds += seconds;
    _quietSeconds = givesOff ? 0 : _quietSeconds + seconds;
    // All that was given off has died.
    if (_quietSeconds >= LongestLifetime()) return Clear();

    // Drops the oldest frame only while the rest still span two lifetimes: at a lifetime of 1 s
    // and frames of 0.5 s, the fifth frame pushes out the first.
    while (_unseenSeconds - _unseen[_oldestUnseen].seconds >= 2 * LongestLifetime()) {
        _unseenSeconds -= _unseen[_oldestUnseen++].seconds;
        // Those alive when nothing looked any more are older still.
        _particles.clear();
    }
    // Waits until more than half are stale, so that the rest are not shifted down every frame.
    if (_oldestUnseen > _unseen.size() / 2) {
        _unseen.erase(_unseen.begin(), _unseen.begin() + static_cast<std::ptrdiff_t>(_oldestUnseen));
        _oldestUnseen = 0;
    }
}

void ParticleSystem::CatchUp() {
    for (std::size_t index = _oldestUnseen; index < _unseen.size(); ++index) {
        MoveParticles(_unseen[index].seconds);
        GiveOff(_unseen[index].births);
    }
    ForgetUnseen();
}

void ParticleSystem::ForgetUnseen() {
    if (_unseen.empty()) return;
    std::erase(keeping, this);
    // Its room goes too: a match pools hundreds of systems that each play now and then, and were each to keep it, the
    // store would grow with every one that has ever played unseen rather than with those that play now.
    std::vector<UnseenFrame>().swap(_unseen);
    _oldestUnseen = 0;
    _unseenSeconds = 0;
    _quietSeconds = 0;
}

void ParticleSystem::Emit(const Affine& emitter) {
    // When full, the new particle is dropped and no old one gives way.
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
    // Half the sprite's diagonal in units of its width, which covers any turn: 64 by 48 gives 80 /
    // 64 / 2 = 0.625. The scale runs from 1 to `endScale`, so the larger counts.
    const float reach = glm::length(sprite->Size()) / sprite->Size().x / 2 * std::max(endScale, 1.f);
    BoundsBuilder builder;
    for (const Particle& particle : _particles) builder.Add(particle.position, particle.size * reach);
    return MappedBounds(ParticlesToWorld(), builder.Bounds());
}

void ParticleSystem::Draw(Painter& painter, const Affine& worldToScreen) const {
    if (!sprite) return;
    const Affine toScreen = worldToScreen * ParticlesToWorld();
    // A particle's size is its width; the height follows the sprite's shape.
    const Vec2 half = sprite->Size() / sprite->Size().x / 2.f;
    for (const Particle& particle : _particles) {
        const float life = particle.age / particle.lifetime;
        const float size = particle.size * Lerp(1.f, endScale, life);
        const Rotation turn = Rotation::FromDegrees(particle.angle);
        Color color = Lerp(startColor, endColor, life);
        // `fadeIn` is a share of the lifetime: at 0.2, a particle 0.05 through its life has a
        // quarter of its alpha. At 0 the division is never reached.
        if (life < fadeIn) color.a *= life / fadeIn;
        painter.SetTransform(toScreen * Affine{turn.Right() * size, turn.Up() * size, particle.position});
        painter.DrawSprite(*sprite, Rect2::FromCorners(-half, half), {color, additive});
    }
}

}  // namespace engine
