// How a SnakeController steers, lays its body along its path and runs into things.

#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "game/board/collision_system.h"
#include "game/match/meta_manager.h"
#include "game/snake/snake_controller.h"

namespace game {
namespace {

using engine::Rotation;

// In multiples of the snake's size.
constexpr float MinBodyDistance = 3.5f;
constexpr float ProbeDistance = 2.3f;

/// The share of the way to its new rotation that a part turns in a second.
constexpr float BodyRotationSpeed = 20;
/// Degrees.
constexpr float SteeringDeadZone = 0.1f;
constexpr Vec2 DefaultBodyPartSpawnPosition(-500, -500);

/// Walks from a snake's head down its path, one part's spacing at a time. It carries its distance along the present
/// stretch, so that a step takes no square root.
class PathCursor {
public:
    /// The path begins at the probe, ahead of the head, so the walk joins it a part's spacing further down.
    PathCursor(std::span<const SnakePathPoint> points, Vec2 head, float headStep, float spacing)
        : _points(points), _target(points.size() - 1) {
        for (float remaining = spacing, step = headStep; step <= remaining && _target > 0; --_target) {
            remaining -= step;
            step = points[_target].Length;
        }
        const Vec2 toPath = points[_target].Position - head;
        _toTarget = glm::length(toPath);
        _heading = engine::Normalized(toPath);
    }

    /// False when the path has ended. The cursor is then beyond its end, by less than `distance`.
    bool Advance(float distance) {
        _toTarget = std::abs(_toTarget) - distance;
        if (_toTarget > 0) return true;
        if (_target == 0) return false;
        do {
            _toTarget += _points[_target--].Length;
        } while (_toTarget <= 0 && _target > 0);
        const SnakePathPoint& passed = _points[_target + 1];
        _heading = (Target() - passed.Position) * (1 / passed.Length);
        return _toTarget > 0;
    }

    Vec2 Position() const { return Target() - _heading * _toTarget; }
    /// A unit vector towards the tail; zero on a path that has no length yet.
    Vec2 Heading() const { return _heading; }
    /// The next point of the path, or its last.
    Vec2 Target() const { return _points[_target].Position; }
    std::size_t TargetIndex() const { return _target; }

private:
    std::span<const SnakePathPoint> _points;
    std::size_t _target;
    float _toTarget;
    Vec2 _heading;
};

}  // namespace

void SnakeController::SetupDirection(float deltaTime) {
    if (_tempDirection == Vec2(0)) return;
    // A snake that spawned on the very centre has no heading to turn from.
    if (_direction == Vec2(0)) _direction = _tempDirection;
    const float angle = engine::SignedAngle(_direction, _tempDirection);
    if (std::abs(angle) < SteeringDeadZone) return;
    const float step = _maxAnglePerFrame * std::min(1.f, deltaTime);
    _direction = engine::Normalized(Rotation::FromDegrees(engine::Clamp(angle, -step, step)) * _direction);
}

float SnakeController::Speed() const {
    float speed = _normalSpeed;
    if (HasSpeedBoost()) {
        speed = _speedBurstActive ? _boostedBurstSpeed : _burstSpeed;
    } else if (_speedBurstActive && _length > _minimumBoostLength && !_isDespawning) {
        speed = _burstSpeed;
    }
    const float sizeRange = metaManager::SnakeMaxBodySize() - 1;
    return sizeRange == 0 ? speed : speed + _maxSpeedScaler * (_size - 1) / sizeRange;
}

void SnakeController::PlaceHead(Vec2 position) {
    BodyPart& head = BodyList.front();
    head.Position = position;
    if (_direction != Vec2(0)) head.Rotation = Rotation::FromUp(_direction);
    HeadTransform->SetPosition(Vec3(position, 0));
    HeadTransform->SetRotation(head.Rotation);
    if (Crown) Crown->SetRotation({});
}

void SnakeController::RepositionBodyParts(float deltaTime) {
    if (_isStunned || BodyList.empty()) return;
    const float headStep = Speed() * deltaTime;
    const Vec2 head = HeadPosition() + _direction * headStep;
    PlaceHead(head);

    const float spacing = _size * MinBodyDistance;
    const float turn = deltaTime * BodyRotationSpeed;
    const bool showsTail = _refactorShowSnakeTail;
    const std::size_t lastSolid = IsInProtectionMode() ? static_cast<std::size_t>(SolidTailIndex()) : 0;
    const std::span<BodyPart> parts = BodyList;
    PathCursor cursor(_currentPath.Points(), head, headStep, spacing);
    Vec2 min = glm::min(head, _currentPath.Points().back().Position);
    Vec2 max = glm::max(head, _currentPath.Points().back().Position);

    for (std::size_t i = 1; i < parts.size(); ++i) {
        BodyPart& part = parts[i];
        if (cursor.Advance(spacing) || !showsTail) {
            part.Position = cursor.Position();
            part.Rotation = Rotation::Lerp(part.Rotation, Rotation::FromUp(-cursor.Heading()), turn);
        } else {
            part.Position = cursor.Target();
            part.Rotation = parts[i - 1].Rotation;
        }
        if (i == lastSolid) _currentPath.ClearSegment(cursor.TargetIndex());
        if (part.IsHidden) part.TryToShowBodyPart(showsTail, _cachedScale);
        min = glm::min(min, part.Position);
        max = glm::max(max, part.Position);
    }
    _currentPath.DeletePoint(cursor.TargetIndex());
    _bodyBounds = BoundsAround(min, max);
}

engine::Box3 SnakeController::BoundsAround(Vec2 min, Vec2 max) const {
    const float radius = _size + 1;
    return engine::Box3::FromCorners(Vec3(min - radius, 0), Vec3(max + radius, 0));
}

void SnakeController::HitCheck(bool isInvincible) {
    _headPoint = HeadPosition() + _direction * (_size * ProbeDistance);
    const bool isUnplaced =
        glm::trunc(_headLastPosition) == Vec2(0) || _headLastPosition == DefaultBodyPartSpawnPosition;
    if (isUnplaced || IsInProtectionMode()) return;

    const int hit = collisionSystem::current->hitCheck(_headPoint, _headLastPosition, SnakeID);
    if (hit == 0 || (collisionSystem::DidHitWall(hit) ? IsImmuneToWall() : isInvincible)) return;
    StartDeathProcess(hit, app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::SnakeDramaticDeath));
}

void SnakeController::UpdatePath() {
    if (!IsAlive() || _isStunned) return;
    _headLastPosition = HeadPosition();
    _currentPath.AddPointToHead(_headPoint, _cachedScale, SolidTailIndex() != 0 || !IsInProtectionMode());
}

}  // namespace game
