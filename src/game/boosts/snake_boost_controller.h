#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/boosts/boost_type.h"

namespace app {
struct ConfigUpdatedEvent;
}
namespace engine {
class ParticleSystem;
}

namespace game {

struct BodyPart;
class SnakeController;

/// The smoke behind the head of a snake that is going fast.
class SpeedBoostVisualEffect : public engine::Component {
public:
    void ShowSmoke();
    void HideSmoke();
    void SetScale(Vec3 scale);
    bool IsSmokeShown() const;

private:
    Ref<engine::ParticleSystem> SmokeParticle;
    Ref<engine::SceneObject> smokeParticleObject;

    DESCRIBE(SpeedBoostVisualEffect, (engine::Component), SmokeParticle, smokeParticleObject)
};

/// Runs a snake's timed boosts, which cost no length: speed, with smoke at the head, and invincibility, with a glow
/// that shrinks towards the head as the time runs out. Times are in seconds.
class SnakeBoostController : public engine::Component {
public:
    engine::Event<> OnSpeedBoostStartHandler;
    engine::Event<> OnSpeedBoostEndHandler;
    engine::Event<> OnInvincibilityStartHandler;
    engine::Event<> OnInvincibilityEndHandler;

    bool SpeedBoostEnabled() const { return _speed.isEnabled; }
    float SpeedBoostTimeLeft() const { return _speed.timeLeft; }
    float SpeedBoostDuration() const { return _speed.duration; }
    bool InvincibilityEnabled() const { return _invincibility.isEnabled; }
    float InvincibilityTimeLeft() const { return _invincibility.timeLeft; }
    float InvincibilityDuration() const { return _invincibility.duration; }
    bool EventRoamingPelletBoostEnabled() const { return _pelletBoost.isEnabled; }
    float EventRoamingPelletBoostTimeLeft() const { return _pelletBoost.timeLeft; }

    // A running boost is restarted by a stackable one, and left alone by another.
    void ActiviteSpeedBoost(float duration, bool stackable);
    /// Takes effect in the next frame.
    void ActivateInvincibility(float duration, bool stackable);
    /// Starts all of PelletBoosts().
    void ActivateEventRoamingPelletBoosts();
    /// Only ever raises it.
    void UpdateEventRoamingPelletTimeLeft(float duration);
    /// The live event's, if it names any.
    const std::vector<PelletBoost>& PelletBoosts();

    void DeactivateSpeedBoost();
    void DeactivateInvincibility();
    void OnDeath();
    void OnUpdate(float timeDelta);

    void EnableBoostFX();
    void DisableBoostFX();
    SpeedBoostVisualEffect* Smoke() const { return _smoke; }
    void DisableInvincibilityGlow();
    static void DisableInvincibilityGlowOnBodyPart(BodyPart& part);

private:
    struct TimedBoost {
        bool isEnabled = false;
        float duration = 0;
        float timeLeft = 0;

        /// True when a running one has just run out.
        bool RunsOut(float timeDelta) { return isEnabled && (timeLeft -= timeDelta) <= 0; }
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnConfigUpdated(const app::ConfigUpdatedEvent&) { shouldReloadPelletBoosts = true; }

    Routine EnableInvincibilityNextFrame();
    void UpdateInvincibilityGlow(float timeDelta);
    void EndEventRoamingPelletBoost();
    bool IsPlayer() const;

    Ref<SnakeController> _snake;
    Ref<SpeedBoostVisualEffect> _smoke;
    TimedBoost _speed;
    TimedBoost _invincibility;
    TimedBoost _pelletBoost;
    engine::RoutineHandle _pendingInvincibility;
    std::vector<PelletBoost> _pelletBoosts{{BoostType::Speed, 15, true}, {BoostType::Invincibility, 15, true}};
    /// Also set on enabling: a pooled snake is not listening while the configuration arrives.
    bool shouldReloadPelletBoosts = true;

    DESCRIBE(SnakeBoostController, (engine::Component), _snake, _smoke)
};

}  // namespace game
