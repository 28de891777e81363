#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ui {

/// Makes the screen router, and with it every screen, once the rest of the main scene has woken.
class UISpawner : public engine::Component {
public:
    /// After the match controller, which sets the first state as it starts.
    static constexpr int ExecutionOrder = 1000;

private:
    void Start() override { StartRoutine(Spawn()); }

    Routine Spawn();

    /// The router's template.
    std::string ResourceName;
    float Delay = 0;

    DESCRIBE(UISpawner, (engine::Component), ResourceName, Delay)
};

}  // namespace ui
