#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace game {

/// The kill zone's shot. It homes in on its target ever faster, and vanishes on arrival.
class ProjectileController : public engine::Component {
public:
    /// Added to the speed in each frame.
    static constexpr float Acceleration = 2;

    void Spawn(Vec2 position);
    void MoveToTarget(engine::SceneObject& target, std::function<void()> onTargetReached);

private:
    void Update() override;

    Ref<engine::SceneObject> _target;
    std::function<void()> _onTargetReachedHandler;
    float _currentSpeed = 0;

    DESCRIBE(ProjectileController, (engine::Component))
};

}  // namespace game
