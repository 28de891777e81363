#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/component.h"

/// What the router does with a screen. Each of these passes over one that is absent.
namespace ui::screens {

/// With a name, analytics hears of it.
void Show(engine::SceneObject* screen, std::string_view loggedName = {});
/// Has the screen's popup take its turn. A state's popup is never dropped, since the player would be left with nothing.
void Queue(const engine::SceneObject* screen, std::string_view loggedName = {});
void Hide(std::initializer_list<engine::SceneObject*> screens);

inline engine::SceneObject* ObjectOf(const engine::Component* part) {
    return part ? &part->Owner() : nullptr;
}

template <class T>
T* PartOf(const engine::SceneObject* screen) {
    return screen ? screen->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace ui::screens
