#pragma once

#include "game/controls/double_tap_control.h"

namespace engine {
class Image;
}

namespace game {

/// Steers the way that the finger has been dragged since it landed, and shows that with an arrow out from the middle of
/// the screen.
class ArrowControl : public DoubleTapControl {
    void Awake() override;
    void OnEnable() override;
    void UpdateControlTouchBegin(const engine::Touch& touch) override;
    void UpdateControlTouchMove(const engine::Touch& touch) override;
    void UpdateControlTouchEnd() override;
    Routine FadeOutArrow();

    Ref<engine::SceneObject> arrow;
    /// Where the arrow's picture points, in degrees.
    float arrowAngleOffset = 126;

    Ref<engine::Image> arrowImage;
    Vec2 initialPosition{0};

    DESCRIBE(ArrowControl, (DoubleTapControl), arrow, arrowAngleOffset)
};

}  // namespace game
