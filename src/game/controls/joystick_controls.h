#pragma once

#include "game/controls/movement_control.h"

namespace game {

/// Where a knob is drawn, from its joystick's centre, for a finger at `displacement`: on the rim once the finger is
/// there, and until then a pixel towards it.
Vec2 JoystickKnobOffset(Vec2 displacement);

/// A joystick that stays where it is: a finger anywhere on its half of the screen steers by where it lies from the
/// centre. Its object's parent is at that centre.
class FixedJoystickControl : public MovementControl {
protected:
    void OnEnable() override;
    void UpdateControlTouchBegin(const engine::Touch& touch) override;
    void UpdateControlTouchMove(const engine::Touch& touch) override;
    void UpdateControlTouchEnd() override;

    /// The centre, in screen pixels.
    Vec2 joyPosition{0};

private:
    void MovePlayer(Vec2 displacement) const;

    /// The knob. It rests in the middle of its parent.
    Ref<engine::SceneObject> joystickInner;

    DESCRIBE(FixedJoystickControl, (MovementControl), joystickInner)
};

/// A joystick that appears wherever the finger lands on its half of the screen.
class FloatingJoystickControl : public FixedJoystickControl {
    void OnEnable() override;
    void UpdateControlTouchBegin(const engine::Touch& touch) override;
    void UpdateControlTouchEnd() override;

    Ref<engine::SceneObject> joyPad;

    DESCRIBE(FloatingJoystickControl, (FixedJoystickControl), joyPad)
};

}  // namespace game
