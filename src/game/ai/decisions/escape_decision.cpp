/*
 * Looks for obstacles and turns the snake away from them. ExecuteEscapeDecision asks EscapeCheck
 * for a way out, and the profile selects the basic or the advanced method; the answer becomes the
 * new heading and sets the flag behind IsEscaping. Angles are relative to the heading, positive to
 * the left and negative to the right, and the turns and rays share that convention through Turned.
 */
#include "game/ai/decisions/escape_decision.h"

#include "engine/base/random.h"
#include "game/ai/snake_ai_controller.h"
#include "game/board/collision_system.h"

namespace game {
namespace {

constexpr float TurnAround = 180;

constexpr int FrontRay = 75;
constexpr int FrontNeeded = 50;
constexpr float FrontSpread = 20;
// Above FrontRay, so while a ray reports no more than its own length the difference in
// TurnToFreerSide keeps its sign.
constexpr int SharpestFrontTurn = 90;

constexpr int SideRay = 50;
constexpr int SideNeeded = 45;
constexpr float SideSpread = 45;
// Above SideNeeded, so a side too close to pass always gives a turn of more than 5 degrees.
constexpr int SharpestSideTurn = 50;

/// Two sides whose free distances differ by no more than this are equally bad.
constexpr int SameDistance = 4;
/// With no more room than this on both sides there is no time to look further.
constexpr int BoxedIn = 9;
// Fleeing swerves by some degrees from straight away.
constexpr float LeastSwerve = 5;
constexpr float MostSwerve = 70;

}  // namespace

float AIEscapeDecisionController::NextCooldown() const {
    return SnakeAIHelper::Current->GetRandomEscapeDecisionTime(*Profile);
}

void AIEscapeDecisionController::Decide() {
    ExecuteEscapeDecision();
    Reset();
}

void AIEscapeDecisionController::ExecuteEscapeDecision() {
    const std::optional<Vec2> wayOut = EscapeCheck();
    // A zero vector has no direction, so it counts as no escape and the heading stays.
    _isEscaping = wayOut && *wayOut != Vec2(0);
    if (_isEscaping) Snake->SetDirection(*wayOut);
}

std::optional<Vec2> AIEscapeDecisionController::EscapeCheck() {
    return Profile->AdvancedEscapeData.Enabled ? ExecuteAdvancedEscape() : ExecuteBasicEscape();
}

std::optional<Vec2> AIEscapeDecisionController::ExecuteBasicEscape() const {
    if (FreeDistance(0, FrontRay) < FrontNeeded) {
        // The ray straight ahead only raises the alarm; the two beside it choose the side.
        return TurnToFreerSide(FreeDistance(-FrontSpread, FrontRay), FreeDistance(FrontSpread, FrontRay),
                               SharpestFrontTurn);
    }
    const int right = FreeDistance(-SideSpread, SideRay);
    const int left = FreeDistance(SideSpread, SideRay);
    if (right >= SideNeeded && left >= SideNeeded) return std::nullopt;
    return TurnToFreerSide(right, left, SharpestSideTurn);
}

// The nearer the obstacle on the other side, the sharper the turn.
Vec2 AIEscapeDecisionController::TurnToFreerSide(int right, int left, int sharpestTurn) const {
    if (std::abs(right - left) <= SameDistance) return Turned(TurnAround);
    // With a sharpest turn of 90, 60 free on the right and 20 on the left give 20 - 90 = -70, a
    // turn of 70 degrees to the right. Swapped, they give 90 - 20 = 70 to the left.
    return Turned(static_cast<float>(right > left ? left - sharpestTurn : sharpestTurn - right));
}

std::optional<Vec2> AIEscapeDecisionController::ExecuteAdvancedEscape() {
    const AIAdvancedEscapeData& tuning = Profile->AdvancedEscapeData;
    const int right = FreeDistance(-SideSpread, tuning.SideScanDistance);
    const int left = FreeDistance(SideSpread, tuning.SideScanDistance);
    if (right <= BoxedIn && left <= BoxedIn) return Turned(TurnAround);

    const Vec2 head = Snake->HeadPosition();
    const Vec2 hit =
        collisionSystem::current->RadialRaycast(head, Snake->SnakeID, tuning.ScanDistance, Snake->IsInvincible());
    // The raycast reports no hit as the zero vector.
    if (hit == Vec2(0)) return std::nullopt;

    if (glm::distance(head, hit) < tuning.DistnaceRequiredToBoost) Snake->ActivateSpeedBurst(true);
    const float swerve = engine::Random::Range(LeastSwerve, MostSwerve);
    // The way to the obstacle is turned almost right round, leaning to the freer side. With the
    // obstacle dead ahead and a swerve of 30, a freer left gives 150 degrees, and otherwise 210,
    // which is 150 to the right. Equal sides go right.
    return engine::Rotation::FromDegrees(right < left ? TurnAround - swerve : TurnAround + swerve) * (hit - head);
}

Vec2 AIEscapeDecisionController::Turned(float degrees) const {
    return engine::Rotation::FromDegrees(degrees) * Snake->Direction();
}

int AIEscapeDecisionController::FreeDistance(float degrees, int maxDistance) const {
    return CollisionHelper::GetRaycastDistance(*Snake, Turned(degrees), maxDistance);
}

}  // namespace game
