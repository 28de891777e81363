#pragma once

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Which of the classes or interfaces `Kinds` a component is, as bits in their order (bit 0 for the first). The answer
/// depends on the component's class alone, so it is worked out once for each class: a `dynamic_cast` that fails
/// compares the names of every class above, and a walk of a scene's components would pay that for each (the script
/// driver's dump walks them all: `Script/dump` in bench/). For the main thread, which owns the scenes.
template <class... Kinds>
unsigned KindsOf(const Component& component) {
    static_assert(sizeof...(Kinds) <= 32);
    static std::unordered_map<const std::type_info*, unsigned> known;
    const auto [place, isNew] = known.try_emplace(&typeid(component), 0u);
    if (isNew) {
        unsigned bit = 1;
        ((place->second |= dynamic_cast<const Kinds*>(&component) ? bit : 0u, bit <<= 1), ...);
    }
    return place->second;
}

/// What `SceneObject::GetComponent` finds, for a class of component, by the kinds above: for a walk over objects that
/// mostly have none, where each cast that fails would compare names.
template <class T>
T* ComponentOfKind(const SceneObject& object) {
    static_assert(std::is_base_of_v<Component, T>);
    for (const auto& component : object.Components()) {
        if (KindsOf<T>(*component)) return static_cast<T*>(component.get());
    }
    return nullptr;
}

}  // namespace engine
