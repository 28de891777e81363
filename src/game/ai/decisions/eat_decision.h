#pragma once

#include <optional>
#include <span>

#include "game/ai/decisions/ai_decision_controller.h"
#include "game/pellets/pellet.h"

namespace game {

/// Heads for food nearby: an event's roaming pellets before the remains of a snake, and those before plain pellets. It
/// boosts towards the first two when the way is clear, and is what ends any boost.
class AIEatDecisionController : public AIDecisionController {
public:
    void ExecuteEatDecision();

private:
    using Pellets = std::span<const PelletHandle>;

    void OnDue() override { Decide(); }
    void Decide() override;
    float NextCooldown() const override;

    bool ShouldGoToEventRoamingPellet() const;
    // Each is true when it has set a heading.
    bool GoToEventRoamingPellet(Pellets pellets, Vec2 headPosition);
    bool GoToDeathMass(Pellets pellets, Vec2 headPosition);
    bool GoToEatableObjects(Pellets pellets, Vec2 headPosition);

    /// From the head to the nearest pellet ahead of either kind, or else to the nearest at all.
    std::optional<Vec2> WayToPellet(Pellets pellets, Vec2 headPosition, EatableObjectType kind,
                                    EatableObjectType otherKind) const;
    bool RaceFor(std::optional<Vec2> way, float burstAngle);
    bool IsWithinAngle(Vec2 way, float degrees) const;

    DESCRIBE(AIEatDecisionController, (AIDecisionController))
};

}  // namespace game
