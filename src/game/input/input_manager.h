#pragma once

#include "engine/input/input_actions.h"
#include "engine/scene/component.h"

namespace game {

/// The game's way to the player's input actions.
class InputManager : public engine::Component {
public:
    static inline Ref<InputManager> Current;

    engine::InputAction* GetAction(std::string_view actionName) const { return engine::InputActions::Find(actionName); }

private:
    void Awake() override { Current = this; }
};

}  // namespace game
