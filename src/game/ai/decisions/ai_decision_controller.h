#pragma once

#include "engine/scene/component.h"
#include "game/ai/profiles/ai_profile.h"
#include "game/snake/snake_controller.h"

namespace game {

/// One concern of a computer snake. It waits out its cooldown while the brain ticks it, then looks at the arena and
/// may steer the snake.
class AIDecisionController : public engine::Component {
public:
    Ref<SnakeController> Snake;
    /// Read at each decision, so a change of its values holds at once.
    Ref<AIProfile> Profile;

    virtual void OnUpdate(float deltaTime);
    /// Starts a new cooldown.
    virtual void Reset();
    virtual bool IsEnabled() const { return Snake && Profile; }
    /// Drops a decision that is due and not yet taken.
    void Cancel();

protected:
    /// The cooldown is over. Nothing more happens until the next Reset.
    virtual void OnDue();
    virtual void Decide() = 0;
    virtual float NextCooldown() const = 0;

private:
    float _cooldown = 0;
    bool _isExecuting = false;
    bool _isScheduled = false;

    DESCRIBE(AIDecisionController, (engine::Component))
};

}  // namespace game
