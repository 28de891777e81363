#pragma once

#include "game/ai/decisions/ai_decision_controller.h"

namespace game {

/// While the boss is there, boosts the leader from one point of the kill zone to the next, if its profile dares.
class AIKillZoneDecisionController : public AIDecisionController {
public:
    bool IsEnabled() const override;

private:
    void Decide() override;
    float NextCooldown() const override { return 0.5f; }

    DESCRIBE(AIKillZoneDecisionController, (AIDecisionController))
};

}  // namespace game
