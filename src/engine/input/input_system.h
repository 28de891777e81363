#pragma once

#include <cstdint>

#include "engine/input/action_bindings.h"

union SDL_Event;

namespace engine {

/// Reads the system's events every frame, also while paused: those of the window go to the application, and those of
/// the devices become this frame's input. A headless game hears only simulated input.
class InputSystem {
public:
    /// After the window is open. Throws LoadError for broken bindings.
    explicit InputSystem(bool headless);
    InputSystem(const InputSystem&) = delete;
    ~InputSystem();

private:
    void Update();
    void Dispatch(const SDL_Event& event);

    ActionBindings _bindings;
    /// Those of SDL that were started here.
    std::uint32_t _subsystems = 0;
};

}  // namespace engine
