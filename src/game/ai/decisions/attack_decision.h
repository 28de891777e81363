#pragma once

#include "game/ai/decisions/ai_decision_controller.h"

namespace game {

class ISwitchableAIProfile;

/// Hunts another snake for a while, aiming loosely at its head and boosting in bouts. A computer snake that the boss
/// hunts behaves as prey for as long as the chase lasts.
class AIAttackDecisionController : public AIDecisionController {
public:
    bool IsChasing() const { return _attackTarget; }
    SnakeController* Target() const { return _attackTarget; }

    bool IsEnabled() const override { return AIDecisionController::IsEnabled() && AggressionData().Enabled; }
    void OnUpdate(float deltaTime) override;
    /// Ends the chase, if there is one, and starts a new cooldown.
    void ResetAttackTarget();
    /// From 0 to 1; it grows with the leader's length.
    float GetGradualSpeedBoostChance() const;

private:
    void Decide() override;
    float NextCooldown() const override { return AggressionData().Cooldown; }
    const AIBoostedAggressionData& AggressionData() const { return Profile->BoostedAggression; }

    void ExecuteAttackDecision();
    SnakeController* FindAttackTarget() const;
    SnakeController* NearestPrey() const;
    void TryToSwitchTargetAIProfile();
    void OnTargetDeath() { ResetAttackTarget(); }

    void UpdateChase(float deltaTime);
    void UpdateChaseVector();
    void AttackTarget();
    void TryToTriggerSpeedBoost();
    bool ShouldTriggerSpeedBoost() const;

    Ref<SnakeController> _attackTarget;
    Ref<ISwitchableAIProfile> _switchedTarget;
    Vec2 _chaseVectorAdjustment{0};
    // These countdowns carry over from one chase to the next.
    float _chaseVectorAdjustmentCooldown = 0;
    float _reactionTimeCooldown = 0;
    float _speedBoostCooldown = 0;
    float _speedBoostDuration = 0;
    float _chaseDuration = 0;

    DESCRIBE(AIAttackDecisionController, (AIDecisionController))
};

}  // namespace game
