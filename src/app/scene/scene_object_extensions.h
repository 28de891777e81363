#pragma once

#include <string_view>
#include <typeinfo>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "engine/scene/component.h"

namespace app {

/// The tags of what lies about in the arena.
struct SceneObjectTag {
    static constexpr const char* EJECTED_MASS = "ejectedMass";
    static constexpr const char* EATABLE_OBJECT = "eatableObject";
    static constexpr const char* EVENT_ROAMING_PELLET = "eventRoamingPellet";
};

class SceneObjectExtensions {
public:
    using SceneObject = engine::SceneObject;

    static bool IsEjectedMass(const SceneObject& object) { return object.Tag() == SceneObjectTag::EJECTED_MASS; }
    static bool IsEatableObject(const SceneObject& object) { return object.Tag() == SceneObjectTag::EATABLE_OBJECT; }
    static bool IsEventRoamingPellet(const SceneObject& object) {
        return object.Tag() == SceneObjectTag::EVENT_ROAMING_PELLET;
    }
};

class ComponentExtensions {
public:
    /// Copies the described fields that `T` itself declares, and not those of its bases. Null, with nothing copied,
    /// when the two are not of exactly one class.
    template <class T>
    static T* GetCopyOf(T& comp, const engine::Component& source) {
        if (typeid(comp) != typeid(source)) return nullptr;
        using Fields = boost::describe::describe_members<T, boost::describe::mod_any_access>;
        boost::mp11::mp_for_each<Fields>(
            [&](auto field) { comp.*field.pointer = static_cast<const T&>(source).*field.pointer; });
        return &comp;
    }
};

}  // namespace app
