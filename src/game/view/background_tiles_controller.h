#pragma once

#include "engine/scene/component.h"

namespace game {

/// Repeats the floor's picture as often as the configuration says.
class BackgroundTilesController : public engine::Component {
    void Start() override;

    DESCRIBE(BackgroundTilesController, (engine::Component))
};

}  // namespace game
