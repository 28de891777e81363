/*
 * Turns the leader's time inside the zone into hits on the boss. KillZone gathers the charge while
 * the leading snake is inside, lets the UI play its completion, and then passes on the snake's ID.
 * KillZoneController answers by sending the projectile to the boss's head; when it arrives, the
 * boss is damaged in that snake's name and the zone moves elsewhere. Whichever snake leads can
 * charge the zone, even while it is hidden from the player.
 */
#include "game/boss/kill_zone.h"

#include "app/config/app_config.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/ui/canvas/canvas.h"
#include "game/boss/boss_rules.h"
#include "game/boss/boss_spawn_manager.h"
#include "game/boss/charging_damage_zone.h"
#include "game/boss/projectile_controller.h"
#include "game/spawning/player_spawn_manager.h"
#include "ui/widgets/animation/canvas_fade_transition.h"

namespace game {
namespace {

constexpr float LeastZoneCoordinate = 200;
constexpr float MostZoneCoordinate = 800;

SnakeController* SnakeOf(const engine::CircleCollider& collider) {
    return collider.Owner().GetComponentInParent<SnakeController>();
}

}  // namespace

void KillZone::Awake() {
    KillZoneUI->OnChargeCompleteFinishedEvent.Add(this, &KillZone::OnChargeCompleteFinished);
}

void KillZone::ShowKillZone(bool shouldShow) {
    KillZoneUI->ShowKillZone(shouldShow);
    if (shouldShow) _shouldCheckStayTrigger = !_triggeringSnake;
}

void KillZone::Reset(bool includeUI) {
    _triggeringSnake = nullptr;
    _isAnimating = false;
    _chargeTimeElapsed = 0;
    // The zone may have moved to where the leader already is.
    _shouldCheckStayTrigger = true;
    if (includeUI) ResetUI();
}

void KillZone::ResetUI() {
    KillZoneUI->Reset();
}

void KillZone::OnLeaderChanged(const SnakeController* leader) {
    // Only the snake is dropped; the charge gathered so far stays for the new leader.
    if (_triggeringSnake != leader) _triggeringSnake = nullptr;
    // A new leader may already be inside, where no enter event will come, so the stay events must
    // look for it.
    _shouldCheckStayTrigger = !_triggeringSnake;
}

void KillZone::OnTriggerEnter(engine::CircleCollider& other) {
    SnakeController* snake = SnakeOf(other);
    if (snake && snake == PlayerSpawnManager::Current->Leader()) _triggeringSnake = snake;
}

void KillZone::OnTriggerStay(engine::CircleCollider& other) {
    if (_shouldCheckStayTrigger) OnTriggerEnter(other);
}

void KillZone::OnTriggerExit(engine::CircleCollider& other) {
    if (SnakeOf(other) == _triggeringSnake) _triggeringSnake = nullptr;
}

void KillZone::Update() {
    // The charge pauses without a snake: with a ChargeTime of 4, leaving after 3 seconds and
    // coming back leaves 1 to go.
    if (!_triggeringSnake || _isAnimating) return;
    _chargeTimeElapsed += engine::Time::DeltaTime();
    const bool isFull = _chargeTimeElapsed >= ChargeTime;
    // A ChargeTime of 0 counts as full and never reaches the division.
    KillZoneUI->UpdateUI(isFull ? 1 : _chargeTimeElapsed / ChargeTime);
    if (!isFull) return;

    // The ID is kept because the snake may leave, lose the lead or die before the animation ends.
    _triggeringSnakeID = std::exchange(_triggeringSnake, nullptr)->SnakeID;
    _chargeTimeElapsed = 0;
    _isAnimating = true;
    KillZoneUI->OnChargeComplete();
}

void KillZone::OnChargeCompleteFinished() {
    _isAnimating = false;
    OnKillZoneTriggeredEvent.Invoke(std::exchange(_triggeringSnakeID, -1));
}

void KillZoneController::Start() {
    ArrowIndicatorFadeTransition = ArrowIndicator->GetComponentInChildren<ui::CanvasFadeTransition>(true);
    KillZone->OnKillZoneTriggeredEvent.Add(this, &KillZoneController::OnKillZoneTrigger);
    app::GlobalObserver::AddObserver<OnLeaderSnakeChanged>(this, &KillZoneController::OnLeaderChanged);
    app::GlobalObserver::AddObserver<app::ConfigUpdatedEvent>(this, [this](auto&) { UpdateKillZodeConfig(); });
    UpdateKillZodeConfig();
}

void KillZoneController::UpdateKillZodeConfig() {
    const BossRules rules = BossRules::OfThisGame();
    KillZone->ChargeTime = rules.KillZoneChargeTime();
    // A rule radius of 10 and a leader size of 1.5 give 15. This is set at the start, at each
    // spawn and on config changes, not as the leader grows.
    KillZone->SetRadius(rules.KillZoneRadius() * PlayerSpawnManager::Current->GetLeaderSnakeSize());
}

void KillZoneController::SpawnKillZone(bool shouldShow) {
    UpdateKillZodeConfig();
    KillZone->Owner().SetActive(true);
    ArrowIndicator->SetActive(true);
    ArrowIndicatorFadeTransition->canvasGroup->alpha = 0;
    ShowKillZone(shouldShow);
    ShowArrowIndicator(shouldShow);
    // Reset keeps the alpha and its fade, so relocating after ShowKillZone does not undo it.
    RelocateKillZone();
}

void KillZoneController::DespawnKillZone() {
    KillZone->Owner().SetActive(false);
    ArrowIndicator->SetActive(false);
    Projectile->Owner().SetActive(false);
}

void KillZoneController::ShowArrowIndicator(bool shouldShow) {
    if (shouldShow) {
        ArrowIndicatorFadeTransition->ShowScreen();
    } else {
        ArrowIndicatorFadeTransition->HideScreen({});
    }
}

void KillZoneController::RelocateKillZone() {
    KillZone->Reset(true);
    KillZone->Owner().SetPosition({GetSpawnPosition(), 0});
}

Vec2 KillZoneController::GetSpawnPosition() {
    return {engine::Random::Range(LeastZoneCoordinate, MostZoneCoordinate),
            engine::Random::Range(LeastZoneCoordinate, MostZoneCoordinate)};
}

void KillZoneController::OnLeaderChanged(const OnLeaderSnakeChanged& event) {
    // A zone that is off can miss this, since Reset turns the stay check on when it is spawned.
    if (KillZone->Owner().ActiveSelf()) KillZone->OnLeaderChanged(event.LeaderSnake);
}

void KillZoneController::OnKillZoneTrigger(int attackerID) {
    // A second charge must not call back the projectile of the first.
    if (!KillZone->Owner().ActiveSelf() || Projectile->Owner().ActiveSelf()) return;
    _attackerID = attackerID;
    Projectile->Spawn(KillZone->Position());
    Projectile->MoveToTarget(*BossSpawnManager::Current->BossSnake->HeadTransform,
                             [this] { OnProjectileTargetReached(); });
}

void KillZoneController::OnProjectileTargetReached() {
    // After the last hit DamageBoss has already switched the zone off, and the call below then
    // only resets and moves an inactive zone.
    BossSpawnManager::Current->DamageBoss(_attackerID);
    RelocateKillZone();
}

}  // namespace game
