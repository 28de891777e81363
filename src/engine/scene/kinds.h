#pragma once

#include <typeinfo>
#include <unordered_map>

#include "engine/scene/component.h"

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

}  // namespace engine
