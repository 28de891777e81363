#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Gives off short-lived sprites: smoke, sparks, a pulsing glow. Lengths are in its object's units, so scaling the
/// object scales the effect. A Vec2 named as a range is the least and the most, drawn anew for each particle.
class ParticleSystem : public Renderer {
public:
    ~ParticleSystem() override;
    SpritePtr sprite;
    bool additive = false;
    /// Plays whenever it is enabled. Disabling removes its particles.
    bool playOnEnable = true;
    bool loop = true;
    /// Seconds of one round.
    float duration = 1;
    /// Particles stay where they were born instead of moving with the object.
    bool worldSpace = true;
    int maxParticles = 100;

    /// Particles a second, per world unit that the object travels, and at the start of each round.
    float rate = 10;
    float ratePerUnit = 0;
    int burst = 0;
    /// They are born within this circle and fly off within `spread` degrees about `direction` (0 is right, 90 up).
    float radius = 0;
    float direction = 90;
    float spread = 360;

    Vec2 lifetimeRange{1};
    Vec2 speedRange{1};
    /// The width at birth.
    Vec2 sizeRange{1};
    /// Degrees at birth, and degrees a second.
    Vec2 angleRange{0};
    Vec2 spinRange{0};
    /// World units a second squared.
    Vec2 gravity{0};
    /// The share of its speed that a particle loses in a second.
    float drag = 0;
    /// What the size is multiplied by at the end of life.
    float endScale = 1;
    Color startColor;
    Color endColor = Color::White.WithAlpha(0);
    /// The share of its life over which a particle appears.
    float fadeIn = 0;

    /// Starts a round, or goes on after a pause.
    void Play();
    /// Freezes the particles where they are.
    void Pause();
    /// Gives off no more; those alive live on.
    void Stop();
    void Clear();
    bool IsPlaying() const { return _state == State::Playing; }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    Rect2 WorldBounds() const override;
    void LateUpdate() override;

    /// For the engine, when a headless run is first looked at: plays through what the particles would have done
    /// meanwhile, so that the picture shows what a window would.
    static void CatchUpAll();

private:
    enum class State { Stopped, Playing, Paused };

    /// What one frame gives off: a burst from the emitter, then a count strewn along the stride up to `position`.
    struct Births {
        int burst = 0;
        int count = 0;
        /// Worked out only when something is given off.
        Affine emitter;
        Vec2 position{0};
        Vec2 stride{0};
    };
    /// A frame that nothing saw, kept to be played through once something looks.
    struct UnseenFrame {
        float seconds;
        Births births;
    };

    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Draw(Painter& painter, const Affine& worldToScreen) const override;

    Affine ParticlesToWorld() const;
    void MoveParticles(float seconds);
    /// Moves the round on by a frame and says what it gives off, drawing no chance.
    Births Plan(float seconds);
    void GiveOff(const Births& births);
    void Emit(const Affine& emitter);
    float LongestLifetime() const;
    void KeepUnseen(float seconds);
    void CatchUp();
    void ForgetUnseen();

    State _state = State::Stopped;
    float _roundTime = 0;
    bool _isBurstDue = false;
    /// The fraction of a particle left over from earlier frames.
    float _owed = 0;
    std::optional<Vec2> _lastPosition;
    std::vector<Particle> _particles;
    /// While nothing looks, the frames of the last two lifetimes from `_oldestUnseen` on: anything given off before
    /// them has died, and a lifetime's lead lets those alive hold back births at `maxParticles` as they would have.
    std::vector<UnseenFrame> _unseen;
    std::size_t _oldestUnseen = 0;
    float _unseenSeconds = 0;
    /// Since the last kept frame that gave anything off.
    float _quietSeconds = 0;

    DESCRIBE(ParticleSystem, (Renderer), sprite, additive, playOnEnable, loop, duration, worldSpace, maxParticles, rate,
             ratePerUnit, burst, radius, direction, spread, lifetimeRange, speedRange, sizeRange, angleRange, spinRange,
             gravity, drag, endScale, startColor, endColor, fadeIn, Play, Pause, Stop, Clear)
};

}  // namespace engine
