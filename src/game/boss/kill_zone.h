#pragma once

#include "engine/physics/circle_collider.h"
#include "engine/scene/component.h"

namespace ui {
class CanvasFadeTransition;
}

namespace game {

class ChargingDamageZone;
class ProjectileController;
class SnakeController;
struct OnLeaderSnakeChanged;

/// The circle that the leader charges by keeping its head inside. A charge is kept while the leader is away.
class KillZone : public engine::Component, public engine::TriggerListener {
public:
    /// Seconds.
    float ChargeTime = 3;
    /// With the id of the snake that completed the charge.
    engine::Event<int> OnKillZoneTriggeredEvent;

    Vec2 Position() const { return Vec2(Owner().Position()); }
    float Radius() const { return Owner().LocalScale().x; }
    void SetRadius(float radius) { Owner().SetLocalScale({radius, radius, 1}); }

    /// It can be charged whether or not it is shown.
    void ShowKillZone(bool shouldShow);
    void Reset(bool includeUI);
    void ResetUI();
    void OnLeaderChanged(const SnakeController* leader);

private:
    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::CircleCollider& other) override;
    void OnTriggerStay(engine::CircleCollider& other) override;
    void OnTriggerExit(engine::CircleCollider& other) override;
    void OnChargeCompleteFinished();

    Ref<ChargingDamageZone> KillZoneUI;

    /// The leader, while it is charging.
    Ref<SnakeController> _triggeringSnake;
    int _triggeringSnakeID = -1;
    float _chargeTimeElapsed = 0;
    bool _shouldCheckStayTrigger = false;
    bool _isAnimating = false;

    DESCRIBE(KillZone, (engine::Component), KillZoneUI)
};

/// Places the kill zone while the boss is there. Each full charge sends a projectile at the boss, and its hit moves the
/// zone elsewhere.
class KillZoneController : public engine::Component {
public:
    static inline Ref<KillZoneController> Current;

    Ref<game::KillZone> KillZone;

    void SpawnKillZone(bool shouldShow);
    /// A projectile in flight goes too.
    void DespawnKillZone();
    void ShowKillZone(bool shouldShow) { KillZone->ShowKillZone(shouldShow); }
    void ShowArrowIndicator(bool shouldShow);
    /// Sizes the zone for the present leader.
    void UpdateKillZodeConfig();
    void RelocateKillZone();
    static Vec2 GetSpawnPosition();

private:
    void Awake() override { Current = this; }
    void Start() override;

    void OnLeaderChanged(const OnLeaderSnakeChanged& event);
    void OnKillZoneTrigger(int attackerID);
    void OnProjectileTargetReached();

    Ref<engine::SceneObject> ArrowIndicator;
    Ref<ProjectileController> Projectile;

    Ref<ui::CanvasFadeTransition> ArrowIndicatorFadeTransition;
    int _attackerID = 0;

    DESCRIBE(KillZoneController, (engine::Component), KillZone, ArrowIndicator, Projectile)
};

}  // namespace game
