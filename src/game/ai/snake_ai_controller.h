#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace app {
struct ConfigUpdatedEvent;
}

namespace game {

class AIAttackDecisionController;
class AIEatDecisionController;
class AIEscapeDecisionController;
class AIKillZoneDecisionController;
class AIProfile;
class SnakeController;

/// The brain of a snake that the computer drives. It works with whichever decisions its object carries, and gives them
/// their turns: a chase comes before an escape, an escape before the kill zone, and that before food.
class snakeAiController : public engine::Component {
public:
    AIProfile* Profile() const { return _profile; }
    /// Cooldowns and a running chase go on.
    void SetProfile(AIProfile* profile);
    /// Takes the profile with that id.
    void UseProfile(int profileID);

    bool IsDeciding() const { return _isDeciding; }
    bool IsChasing() const;
    bool IsEscaping() const;
    bool ShouldMoveToKillZone() const;

    void EnableDecisionMaking();
    /// Also ends a chase, and drops the decisions that are due.
    void DisableDecisionMaking();
    void ResetDecisions();
    /// Lets it hunt, if its profile does.
    void StartAggression();
    void StopAggression();

    void OnTimerUpdate(float deltaTime);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Roam(float deltaTime);
    void ForEachDecision(auto action) const;

    Ref<AIProfile> _profile;
    Ref<SnakeController> _snake;
    Ref<AIEatDecisionController> _eatDecision;
    Ref<AIAttackDecisionController> _attackDecision;
    Ref<AIEscapeDecisionController> _escapeDecision;
    Ref<AIKillZoneDecisionController> _killZoneDecision;
    bool _isDeciding = false;
    bool shouldAttack = false;

    DESCRIBE(snakeAiController, (engine::Component))
};

/// Ticks all active brains from one update.
class SnakeAITimerController : public engine::Component {
public:
    /// Brains register as they wake.
    static constexpr int ExecutionOrder = -100;
    static inline Ref<SnakeAITimerController> Current;

    void RegisterTimer(snakeAiController& controller);
    void UnregisterTimer(snakeAiController& controller);

private:
    void Awake() override { Current = this; }
    void Update() override;

    std::vector<Ref<snakeAiController>> AIControllers;

    DESCRIBE(SnakeAITimerController, (engine::Component))
};

/// Knows whether decision times come from a profile's fixed lists or from its ranges.
class SnakeAIHelper : public engine::Component {
public:
    static inline Ref<SnakeAIHelper> Current;

    bool UseSemiRandomSystem = false;

    void SetupSemiRandomSystem() { UseSemiRandomSystem = true; }
    void SetupFullRandomSystem() { UseSemiRandomSystem = false; }
    float GetRandomEatDecisionTime(const AIProfile& profile) const;
    float GetRandomEscapeDecisionTime(const AIProfile& profile) const;

private:
    void Awake() override { Current = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnConfigUpdated(const app::ConfigUpdatedEvent& event);

    DESCRIBE(SnakeAIHelper, (engine::Component))
};

}  // namespace game
