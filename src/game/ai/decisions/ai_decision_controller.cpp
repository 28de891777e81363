#include "game/ai/decisions/ai_decision_controller.h"

#include <utility>

namespace game {

void AIDecisionController::OnUpdate(float deltaTime) {
    if (_isExecuting || !IsEnabled()) return;
    _cooldown -= deltaTime;
    if (_cooldown > 0) return;
    _isExecuting = true;
    OnDue();
}

// The decision waits for the end of the updates, when every snake has moved.
void AIDecisionController::OnDue() {
    _isScheduled = true;
    Invoke(
        [this] {
            if (std::exchange(_isScheduled, false)) Decide();
        },
        0);
}

void AIDecisionController::Reset() {
    _isScheduled = false;
    _isExecuting = false;
    _cooldown = Profile ? NextCooldown() : 0;
}

void AIDecisionController::Cancel() {
    if (std::exchange(_isScheduled, false)) _isExecuting = false;
}

}  // namespace game
