#pragma once

#include <string_view>

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace engine {

class Component;
class SceneObject;
struct Field;
struct Method;

/// A value of a scene object, found by the name that a track gives it and handled as four numbers. A component's field
/// is written through its described setter where it has one.
class AnimatedProperty {
public:
    /// An unknown name is logged, and the property then does nothing.
    AnimatedProperty(SceneObject& object, std::string_view name);

    Vec4 Get() const;
    void Set(Vec4 value) const;

private:
    enum class Kind { None, Position, Rotation, Scale, Active, Member };

    bool BindMember(std::string_view className, std::string_view memberName);
    Vec4 GetMember() const;
    void SetMember(Vec4 value) const;

    Kind _kind = Kind::None;
    Ref<SceneObject> _object;
    Ref<Component> _component;
    const Field* _field = nullptr;
    const Method* _setter = nullptr;
};

}  // namespace engine
