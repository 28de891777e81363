#pragma once

#include "engine/base/math.h"

namespace engine {
class SceneObject;
}

namespace core {

struct Pose {
    Vec3 position{0};
    engine::Rotation rotation;
};

/// Reads and writes an object's position and rotation together.
class Transforms {
public:
    static Pose GetWorldPose(const engine::SceneObject& object);
    static void SetWorldPose(engine::SceneObject& object, const Pose& pose);
    static Pose GetLocalPose(const engine::SceneObject& object);
    static void SetLocalPose(engine::SceneObject& object, const Pose& local);
    /// Places the object at `local` as seen from the pose `world`.
    static void SetLocalPose(engine::SceneObject& object, const Pose& local, const Pose& world);

    /// Takes the child's world pose as given in the space of `parent`, and moves it there without re-parenting.
    static void PoseInChildSpace(engine::SceneObject& child, const engine::SceneObject* parent);
    static void PositionInChildSpace(engine::SceneObject& child, const engine::SceneObject* parent);
};

}  // namespace core
