/*
 * Makes a computer snake hunt. When the base class's cooldown is over, Decide rolls for an attack,
 * finds a target by the profile's targeting type and draws how long to chase it. OnUpdate then
 * drives the chase with separate countdowns for the aim, the steering, the hunt's length and the
 * speed bursts. ResetAttackTarget ends a chase: it undoes the subscription and any profile switch,
 * and starts the next cooldown.
 */
#include "game/ai/decisions/attack_decision.h"

#include "app/util/random_helper.h"
#include "game/ai/ai_snake_controller.h"
#include "game/ai/profiles/ai_profile_feature.h"
#include "game/boss/boss_snake_controller.h"
#include "game/snake/player_snake_controller.h"
#include "game/spawning/player_spawn_manager.h"

namespace game {
namespace {

using app::RandomHelper;

constexpr float ChaseVectorAdjustmentResetTime = 0.5f;
constexpr float LargestMiss = 20;

bool RollsBelow(int chance) {
    constexpr int Outcomes = 99;
    // A roll equal to the chance fails: with 30, 29 passes and 30 doesn't.
    return RandomHelper::GetRandomRoll(Outcomes) < chance;
}

// True on each tick below zero, not just the first, until the caller sets a new time. From 0.5 in
// ticks of 0.2 it runs out on the third, at -0.1.
bool RunsOut(float& countdown, float deltaTime) {
    countdown -= deltaTime;
    return countdown < 0;
}

}  // namespace

void AIAttackDecisionController::OnUpdate(float deltaTime) {
    if (IsEnabled() && IsChasing()) UpdateChase(deltaTime);
    // A profile that stops hunting in the middle of a chase would otherwise leave the snake blind for good.
    if (!IsEnabled() && IsChasing()) ResetAttackTarget();
    // The decision that began a chase counts as executing until Reset, so until then no second one
    // comes due.
    AIDecisionController::OnUpdate(deltaTime);
}

void AIAttackDecisionController::UpdateChase(float deltaTime) {
    // The miss is renewed before the steering, so a turn in the same tick already uses it.
    if (RunsOut(_chaseVectorAdjustmentCooldown, deltaTime)) {
        UpdateChaseVector();
        _chaseVectorAdjustmentCooldown = ChaseVectorAdjustmentResetTime;
    }
    if (RunsOut(_reactionTimeCooldown, deltaTime)) {
        AttackTarget();
        _reactionTimeCooldown = AggressionData().ReactionTime;
    }
    if (RunsOut(_chaseDuration, deltaTime)) ResetAttackTarget();
    // The burst's time only runs once the cooldown is below zero, where it stays during a burst.
    // The end of a burst therefore rolls again at once: success draws a new duration, failure sets
    // the cooldown.
    if (RunsOut(_speedBoostCooldown, deltaTime) && RunsOut(_speedBoostDuration, deltaTime)) TryToTriggerSpeedBoost();
}

void AIAttackDecisionController::Decide() {
    if (RollsBelow(AggressionData().Chance)) ExecuteAttackDecision();
    // After a failed roll or without a target the cooldown has to start again here, or the base
    // would never decide again. A chase starts it as it ends.
    if (!IsChasing()) Reset();
}

void AIAttackDecisionController::ExecuteAttackDecision() {
    _attackTarget = FindAttackTarget();
    if (!_attackTarget) return;
    if (AggressionData().TargetingType == AggressionTargetingType::Leader) TryToSwitchTargetAIProfile();
    _attackTarget->OnSnakeDeath.Add(this, &AIAttackDecisionController::OnTargetDeath);
    _chaseDuration = RandomHelper::GetRandomFloat(AggressionData().DurationMin, AggressionData().DurationMax);
}

SnakeController* AIAttackDecisionController::FindAttackTarget() const {
    const PlayerSpawnManager& spawner = *PlayerSpawnManager::Current;
    if (spawner.playerList.empty()) return nullptr;
    switch (AggressionData().TargetingType) {
        case AggressionTargetingType::Nearest: return NearestPrey();
        case AggressionTargetingType::Leader: return spawner.Leader();
        case AggressionTargetingType::Player: return spawner.PlayerSnake;
    }
    return nullptr;
}

SnakeController* AIAttackDecisionController::NearestPrey() const {
    const Vec2 head = Snake->HeadPosition();
    SnakeController* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (SnakeController* other : PlayerSpawnManager::Current->playerList) {
        if (other == Snake || other->IsInvincible()) continue;
        // Squared distances sort like true ones and need no root.
        const float distance = engine::SquaredLength(other->HeadPosition() - head);
        if (distance >= nearestDistance) continue;
        nearest = other;
        nearestDistance = distance;
    }
    return nearest;
}

void AIAttackDecisionController::TryToSwitchTargetAIProfile() {
    // Only a boss changes the profile of the snake it hunts.
    if (!dynamic_cast<BossSnakeController*>(Snake.Get())) return;
    // Null for a target that can't switch, which then keeps its behavior. It is remembered so that
    // ResetAttackTarget can switch it back.
    _switchedTarget = dynamic_cast<ISwitchableAIProfile*>(_attackTarget.Get());
    if (_switchedTarget) _switchedTarget->SwitchAIProfile(AIProfileController::Current->GetBossTargetAIProfile());
}

void AIAttackDecisionController::ResetAttackTarget() {
    if (_attackTarget) _attackTarget->OnSnakeDeath.Remove(this, &AIAttackDecisionController::OnTargetDeath);
    if (_switchedTarget) _switchedTarget->ResetAIProfile();
    _attackTarget = nullptr;
    _switchedTarget = nullptr;
    // Frees the base to count down to its next decision.
    Reset();
}

void AIAttackDecisionController::UpdateChaseVector() {
    _chaseVectorAdjustment = {RandomHelper::GetRandomFloat(-LargestMiss, LargestMiss),
                              RandomHelper::GetRandomFloat(-LargestMiss, LargestMiss)};
}

void AIAttackDecisionController::AttackTarget() {
    // A hunt for the leader goes on through invincibility; the others are given up.
    if (_attackTarget->IsInvincible() && AggressionData().TargetingType != AggressionTargetingType::Leader) {
        return ResetAttackTarget();
    }
    // The miss counts for less from afar: 20 to the side turns the aim by about 6 degrees at a
    // distance of 200, and by 45 degrees at 20.
    Snake->SetDirection(_attackTarget->HeadPosition() - Snake->HeadPosition() + _chaseVectorAdjustment);
}

void AIAttackDecisionController::TryToTriggerSpeedBoost() {
    const AIBoostedAggressionData& tuning = AggressionData();
    const bool boosts = ShouldTriggerSpeedBoost();
    // Told of a failed roll too, which ends the burst that has just run out.
    Snake->ActivateSpeedBurst(boosts);
    if (boosts) {
        _speedBoostDuration = RandomHelper::GetRandomFloat(tuning.SpeedBoostDurationMin, tuning.SpeedBoostDurationMax);
    } else {
        _speedBoostCooldown = tuning.SpeedBoostCooldown;
    }
}

bool AIAttackDecisionController::ShouldTriggerSpeedBoost() const {
    if (!AggressionData().SpeedBoostGradualChanceEnabled) return RollsBelow(AggressionData().SpeedBoostChance);
    return RandomHelper::GetRandomFloatRoll(1) < GetGradualSpeedBoostChance();
}

float AIAttackDecisionController::GetGradualSpeedBoostChance() const {
    const float factor = AggressionData().SpeedBoostGradualChanceFactor;
    const float total = factor + static_cast<float>(PlayerSpawnManager::Current->GetLeaderSnakeLength());
    // Rises with the leader's length toward 1: a factor of 1000 gives 1 - 1000 / 1500, about 0.33,
    // at length 500 and 0.75 at 3000. The test for 0 keeps a zero factor and length from dividing
    // by zero.
    return total == 0 ? 0 : 1 - factor / total;
}

}  // namespace game
