/*
 * Flies a shot at a target that may move. Spawn places it and sets its speed, MoveToTarget
 * supplies the target and the callback, and Update steers and moves it until it arrives.
 */
#include "game/boss/projectile_controller.h"

#include "app/config/shared_app_config.h"
#include "engine/base/clock.h"

namespace game {
namespace {

constexpr float HitDistance = 10;

}  // namespace

void ProjectileController::Spawn(Vec2 position) {
    Owner().SetPosition({position, 0});
    Owner().SetActive(true);
    // Drops the speed gained in an earlier flight.
    _currentSpeed = static_cast<float>(app::SharedAppConfig::Tuning().ProjectileSpeed);
}

void ProjectileController::MoveToTarget(engine::SceneObject& target, std::function<void()> onTargetReached) {
    _target = &target;
    _onTargetReachedHandler = std::move(onTargetReached);
}

void ProjectileController::Update() {
    if (!_target) return;
    const Vec3 from = Owner().Position();
    const Vec3 target = _target->Position();
    Owner().SetRotation(engine::Rotation::FromDegrees(engine::SignedAngle({1, 0}, target - from)));
    _currentSpeed += Acceleration;
    const Vec3 to = engine::MoveTowards(from, target, _currentSpeed * engine::Time::DeltaTime());
    Owner().SetPosition(to);
    if (glm::distance(to, target) >= HitDistance) return;

    // The member is emptied before the call, so one MoveToTarget gives at most one report.
    if (const auto handler = std::exchange(_onTargetReachedHandler, {})) handler();
    Owner().SetActive(false);
}

}  // namespace game
