/*
 * Copies positions and rotations between scene objects and poses, in world or local space. The
 * relative variants compute a world result first and then write that to the object.
 */
#include "core/runtime/transforms.h"

#include "engine/scene/scene_object.h"

namespace core {

using engine::SceneObject;

Pose Transforms::GetWorldPose(const SceneObject& object) {
    return {object.Position(), object.Rotation()};
}

void Transforms::SetWorldPose(SceneObject& object, const Pose& pose) {
    object.SetPosition(pose.position);
    object.SetRotation(pose.rotation);
}

Pose Transforms::GetLocalPose(const SceneObject& object) {
    return {object.LocalPosition(), object.LocalRotation()};
}

void Transforms::SetLocalPose(SceneObject& object, const Pose& local) {
    object.SetLocalPosition(local.position);
    object.SetLocalRotation(local.rotation);
}

void Transforms::SetLocalPose(SceneObject& object, const Pose& local, const Pose& world) {
    // Only x and y are turned; the local z is added to the z of `world` as it is, so a depth
    // offset does not change with the rotation.
    const Vec3 turned(world.rotation * Vec2(local.position), local.position.z);
    SetWorldPose(object, {turned + world.position, world.rotation * local.rotation});
}

void Transforms::PoseInChildSpace(SceneObject& child, const SceneObject* parent) {
    if (!parent || parent == &child) return;
    // The child's present world values are read as parent-space ones, so a second call would apply
    // the parent's transform again.
    SetWorldPose(child, {parent->TransformPoint(child.Position()), parent->Rotation() * child.Rotation()});
}

void Transforms::PositionInChildSpace(SceneObject& child, const SceneObject* parent) {
    if (parent && parent != &child) child.SetPosition(parent->TransformPoint(child.Position()));
}

}  // namespace core
