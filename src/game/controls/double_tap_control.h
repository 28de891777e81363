#pragma once

#include "game/controls/movement_control.h"

namespace game {

/// The base of the schemes that steer from anywhere on the screen. With them a quick second tap near the first boosts
/// for as long as it is held, provided that there is length to spend.
class DoubleTapControl : public MovementControl {
protected:
    void OnEnable() override;
    void Update() override;
    bool CanControlFromTouch(const engine::Touch& touch) const override { return !TouchedButtons(touch); }

    virtual void OnDoubleTapReleased(float /*secondsHeld*/) {}

    bool isDoubleTapToBoostEnabled = true;

private:
    void OnScoreRanOut() override;
    void OnScoreIncreasedFromZero() override { canStartDashing = true; }
    void OnTapBegan(Vec2 location);
    void OnTapEnded();

    /// Pixels.
    float allowedTapDistanceForBoost = 400;
    /// Seconds from the start of one tap to the start of the next.
    float doubleTapTimeSpan = 0.35f;

    bool canStartDashing = false;
    bool isBoostingViaDoubleTap = false;
    int clickedCounter = 0;
    float firstClickTime = 0;
    float boostStartTime = 0;
    Vec2 initialTapLocation{0};
    Vec2 secondTapLocation{0};

    DESCRIBE(DoubleTapControl, (MovementControl))
};

}  // namespace game
