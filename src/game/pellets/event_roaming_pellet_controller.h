#pragma once

#include "game/match/match_events.h"
#include "game/pellets/pellet.h"
#include "game/pools/object_pool.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine
namespace liveevents {
struct OnLiveEventEndedEvent;
}

namespace game {

struct OnRandomPelletUpdatedEvent;

/// Drives a pellet of an event game about the arena. Now and then it looks around and turns away from what it finds;
/// it is gone when it reaches the wall.
class EventRoamingPelletController : public engine::Component, public IPoolable {
public:
    /// Off screen it moves only once in this many frames, by that much more.
    int FramesToSkip = 6;

    Pellet& GetPellet() const { return *_pellet; }
    /// The heading.
    Vec2 Direction() const { return _direction; }
    /// Where to turn to.
    void SetDirection(Vec2 wanted) { _targetDirection = engine::Normalized(wanted); }

    /// Its pellet has just been placed.
    void OnSpawn();
    void PelletUpdate();
    void StartEscaping() { ResetEscapeDecision(); }
    void StopEscaping() { _decision.Stop(); }
    void DisableEventRoamingPellet();

    void UpdateRoamingPelletSprite();
    void ToggleTrail();
    void OnFinishLoadingAssetBundle();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void OnGameWillStart(const OnGameWillStartEvent& event);
    void OnLiveEventEnded(const liveevents::OnLiveEventEndedEvent&) { DisableEventRoamingPellet(); }
    void OnRandomPelletUpdated(const OnRandomPelletUpdatedEvent& event);

    Vec2 Position() const { return Vec2(Owner().Position()); }
    void ShowGlow(bool isShown);
    void UpdateRoamingPellet(float deltaTime);
    Routine DecideNextFrame();
    void MakeEscapeDecision();
    void ResetEscapeDecision();
    /// The degrees to turn by.
    float EscapeCheck() const;
    Vec2 GetPointAtAngle(float degrees) const;
    int HitIDForAngle(float degrees, float offset) const;

    Ref<Pellet> _pellet;
    Ref<engine::ParticleSystem> _glow;
    Ref<engine::TrailRenderer> Trail;
    Vec2 _direction{1, 0};
    Vec2 _targetDirection{1, 0};
    float maxAnglePerSecond = 540;
    float _escapeCooldown = 0;
    float _accumulatedTime = 0;
    bool _isDeciding = false;
    engine::RoutineHandle _decision;
    /// The one that its sprite was chosen for.
    GameType _gameType = GameType::Normal;

    DESCRIBE(EventRoamingPelletController, (engine::Component), _pellet, _glow, Trail, FramesToSkip)
};

class RoamingEatableObjectPool : public ObjectPool<EventRoamingPelletController> {
    DESCRIBE(RoamingEatableObjectPool, (ObjectPool))
};

}  // namespace game
