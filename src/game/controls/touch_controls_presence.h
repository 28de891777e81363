#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Shows the on-screen controls to a player who plays by touch or mouse, and fades them out for one who steers with
/// keys or a pad, so that nothing sits over the arena that the player does not use. The last way of playing carries
/// over to the next match.
class TouchControlsPresence : public engine::Component {
    void OnEnable() override;
    void Update() override;
    /// Leaves the choice as it is when nothing was used in this frame.
    void Notice();

    std::vector<Ref<engine::CanvasGroup>> _groups;
    float _fadeSeconds = 0.25f;
    Vec2 _lastMousePosition{0};

    DESCRIBE(TouchControlsPresence, (engine::Component), _groups, _fadeSeconds)
};

}  // namespace game
