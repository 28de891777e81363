#pragma once

#include "game/controls/double_tap_control.h"

namespace game {

/// The snake heads for the finger, and keeps its heading when that is lifted. While the double tap is on offer, the
/// boost button is not.
class TouchFollowControl : public DoubleTapControl {
public:
    /// The player has held a double tap for long enough to have understood it. At most once for each enabling.
    static inline engine::Event<> OnShouldHideDoubleTapTutorial;

private:
    void OnEnable() override;
    void UpdateControlTouchBegin(const engine::Touch& touch) override { UpdateControlTouchMove(touch); }
    void UpdateControlTouchMove(const engine::Touch& touch) override;
    void UpdateControlTouchEnd() override {}
    void OnDoubleTapReleased(float secondsHeld) override;

    float boostDurationToHideTutorialInSeconds = 5;
    bool isDoneWithFirstDoubleTap = false;

    DESCRIBE(TouchFollowControl, (DoubleTapControl))
};

}  // namespace game
