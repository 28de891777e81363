#pragma once

#include <concepts>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {

/// The object tree of "templates/<name>.xml", read on first use. It is in no scene and never comes alive; it is there
/// to be copied. Throws LoadError.
SceneObject& LoadTemplate(std::string_view name);

/// Copies a template or a live object: its children, its components and their described fields, with references inside
/// the tree turned to the copy. The copy keeps the local placement, under `parent` or at the top of the active scene.
/// If it is active, its Awake and OnEnable calls run inside this call.
SceneObject& Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
/// The same, placed in the world before it wakes.
SceneObject& Instantiate(const SceneObject& original, Vec3 position, Rotation rotation, SceneObject* parent = nullptr);

namespace detail {
Component& Counterpart(const Component& original, SceneObject& copy);
}

/// Copies the component's object, and gives the copy of the component.
template <std::derived_from<Component> T, class... Placement>
T& Instantiate(const T& original, Placement&&... placement) {
    return static_cast<T&>(detail::Counterpart(original, Instantiate(original.Owner(), placement...)));
}

}  // namespace engine
