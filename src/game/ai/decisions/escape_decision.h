#pragma once

#include <optional>

#include "game/ai/decisions/ai_decision_controller.h"

namespace game {

/// Turns away from bodies and the wall. The basic escape feels ahead with rays; the advanced one finds the nearest
/// obstacle on any side and flees from it, boosting when it is close. An invincible snake fears only the wall.
class AIEscapeDecisionController : public AIDecisionController {
public:
    /// Whether the latest decision was to turn away.
    bool IsEscaping() const { return _isEscaping; }

    void ExecuteEscapeDecision();

private:
    void Decide() override;
    float NextCooldown() const override;

    // Each gives the way out, or none when there is nothing to fear.
    std::optional<Vec2> EscapeCheck();
    std::optional<Vec2> ExecuteBasicEscape() const;
    std::optional<Vec2> ExecuteAdvancedEscape();

    /// The heading, turned counter-clockwise.
    Vec2 Turned(float degrees) const;
    int FreeDistance(float degrees, int maxDistance) const;
    Vec2 TurnToFreerSide(int right, int left, int sharpestTurn) const;

    bool _isEscaping = false;

    DESCRIBE(AIEscapeDecisionController, (AIDecisionController))
};

}  // namespace game
