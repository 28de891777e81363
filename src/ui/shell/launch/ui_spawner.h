#pragma once

#include <string>

#include "engine/scene/component.h"

namespace ui {

/// Makes the screen router, and with it every screen, once the rest of the main scene has woken.
class UISpawner : public engine::Component {
    void Start() override { StartRoutine(Spawn()); }

    Routine Spawn();

    /// The router's template.
    std::string ResourceName;
    float Delay = 0;

    DESCRIBE(UISpawner, (engine::Component), ResourceName, Delay)
};

}  // namespace ui
