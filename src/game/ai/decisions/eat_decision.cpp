/*
 * Picks food and steers for it. Each decision first switches the boost off, then runs up to three
 * searches over one scan of the pellets, richest kind first, and stops at the first that sets a
 * heading. The two richer kinds go through RaceFor, which may switch the boost back on, while
 * plain food is taken only when enough of the way is free. If nothing suits, the snake keeps its
 * heading.
 */
#include "game/ai/decisions/eat_decision.h"

#include "game/ai/snake_ai_controller.h"
#include "game/board/collision_system.h"
#include "game/boosts/snake_boost_controller.h"
#include "game/match/core_game_controller.h"
#include "game/pellets/pellet_collision_system.h"
#include "game/pellets/pellet_trackers.h"

namespace game {
namespace {

constexpr float SightDistance = 50;

// Degrees off the heading.
constexpr float AheadAngle = 45;
// Wider than AheadAngle, so a roaming pellet 80 degrees off the heading is still raced for, while
// remains at that angle are only turned to.
constexpr float RoamingBurstAngle = 90;
constexpr float DeathMassBurstAngle = 30;

/// How far to look along a way, and how much of that must be free.
struct Clearance {
    int ray;
    int needed;

    bool HoldsFor(const SnakeController& snake, Vec2 way) const {
        // Strictly more than needed: for grazing, 60 free out of 75 is refused and 61 will do.
        return CollisionHelper::GetAvailableDistance(snake, way, ray) > needed;
    }
};
constexpr Clearance ToGraze{75, 60};
constexpr Clearance ToBurst{60, 50};

Vec2 PresentPosition(const Pellet& pellet) {
    return Vec2(pellet.Owner().Position());
}

struct NearestPellet {
    const Pellet* pellet = nullptr;
    float squaredDistance = std::numeric_limits<float>::max();
};

}  // namespace

float AIEatDecisionController::NextCooldown() const {
    return SnakeAIHelper::Current->GetRandomEatDecisionTime(*Profile);
}

void AIEatDecisionController::Decide() {
    ExecuteEatDecision();
    Reset();
}

void AIEatDecisionController::ExecuteEatDecision() {
    // This has to come first, because RaceFor may start a new boost further down and that one must
    // last beyond this call.
    Snake->ActivateSpeedBurst(false);
    const Vec2 head = Snake->HeadPosition();
    // A view, not a copy: the handles behind it must stay in place until the last search below is
    // over.
    const Pellets pellets = PelletCollisionSystem::GetAllPelletsForScanning(Snake->SnakeID, head);

    if (ShouldGoToEventRoamingPellet() && GoToEventRoamingPellet(pellets, head)) return;
    if (GoToDeathMass(pellets, head)) return;
    GoToEatableObjects(pellets, head);
}

bool AIEatDecisionController::ShouldGoToEventRoamingPellet() const {
    return CoreGameController::current->ShouldShowCustomPellets() &&
           EventRoamingPelletTracker::IsEventRoamingPelletAvailableForAI() &&
           !Snake->Boost->EventRoamingPelletBoostEnabled();
}

bool AIEatDecisionController::GoToEventRoamingPellet(Pellets pellets, Vec2 headPosition) {
    constexpr EatableObjectType roaming = EatableObjectType::EventRoaming;
    return RaceFor(WayToPellet(pellets, headPosition, roaming, roaming), RoamingBurstAngle);
}

bool AIEatDecisionController::GoToDeathMass(Pellets pellets, Vec2 headPosition) {
    return RaceFor(WayToPellet(pellets, headPosition, EatableObjectType::Death, EatableObjectType::BossDeath),
                   DeathMassBurstAngle);
}

bool AIEatDecisionController::GoToEatableObjects(Pellets pellets, Vec2 headPosition) {
    const auto way = WayToPellet(pellets, headPosition, EatableObjectType::Normal, EatableObjectType::Ejectable);
    // Only the chosen pellet is tested; when its way is blocked the snake keeps its heading until
    // a later decision.
    if (!way || !ToGraze.HoldsFor(*Snake, *way)) return false;
    Snake->SetDirection(*way);
    return true;
}

bool AIEatDecisionController::RaceFor(std::optional<Vec2> way, float burstAngle) {
    if (!way) return false;
    // The angle is measured from the present heading, so this test comes before the turn. Failing
    // it costs only the boost; the snake turns all the same.
    if (IsWithinAngle(*way, burstAngle) && ToBurst.HoldsFor(*Snake, *way)) Snake->ActivateSpeedBurst(true);
    Snake->SetDirection(*way);
    return true;
}

std::optional<Vec2> AIEatDecisionController::WayToPellet(Pellets pellets, Vec2 headPosition, EatableObjectType kind,
                                                         EatableObjectType otherKind) const {
    NearestPellet nearest;
    NearestPellet nearestAhead;
    for (const PelletHandle& handle : pellets) {
        const Pellet* pellet = handle.Get();
        if (!pellet || (pellet->Type() != kind && pellet->Type() != otherKind)) continue;
        const bool roams = pellet->Type() == EatableObjectType::EventRoaming;
        const Vec2 way = (roams ? PresentPosition(*pellet) : pellet->Position()) - headPosition;
        const float squaredDistance = engine::SquaredLength(way);
        // Comparing squares spares a root: the limit is 50 * 50 = 2500, and a pellet exactly 50
        // away still counts.
        if (squaredDistance > SightDistance * SightDistance) continue;

        if (squaredDistance < nearest.squaredDistance) nearest = {pellet, squaredDistance};
        if (squaredDistance < nearestAhead.squaredDistance && IsWithinAngle(way, AheadAngle)) {
            nearestAhead = {pellet, squaredDistance};
        }
    }
    // A pellet 40 away and 30 degrees off the heading wins over one 10 away behind the snake; the
    // nearer one is taken only when nothing lies ahead.
    const Pellet* chosen = nearestAhead.pellet ? nearestAhead.pellet : nearest.pellet;
    if (!chosen) return std::nullopt;
    return PresentPosition(*chosen) - headPosition;
}

bool AIEatDecisionController::IsWithinAngle(Vec2 way, float degrees) const {
    return std::abs(engine::SignedAngle(Snake->Direction(), way)) < degrees;
}

}  // namespace game
