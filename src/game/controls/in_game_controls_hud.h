#pragma once

#include "engine/scene/component.h"

namespace engine {
class RectTransform;
}

namespace game {

class InGameBoostButton;

/// Holds an object for each steering scheme and hand, and the boost buttons. Each SetControlsUI activates those for the
/// hand that the settings name.
class InGameControlsHud : public engine::Component {
public:
    static bool IsDoubleTapToBoostEnabled();

    void DisableElements();
    void SetControlsUIFixedJoystick();
    void SetControlsUIFloatingJoystick();
    void SetControlsUITouchFollow();
    void SetControlsUIArrow();
    void EnableEjectMassButton();

private:
    using ObjectRef = Ref<engine::SceneObject>;

    ObjectRef _leftJoystick;
    ObjectRef _rightJoystick;
    ObjectRef _leftFloatingJoystick;
    ObjectRef _rightFloatingJoystick;
    ObjectRef _leftTouchFollowControl;
    ObjectRef _rightTouchFollowControl;
    ObjectRef _leftArrowControl;
    ObjectRef _rightArrowControl;
    Ref<InGameBoostButton> _boostButton;
    // For screens that are at least twice as wide as high.
    ObjectRef _leftJoystick_19_9;
    ObjectRef _rightJoystick_19_9;
    Ref<InGameBoostButton> _boostButton_19_9;

    DESCRIBE(InGameControlsHud, (engine::Component), _leftJoystick, _rightJoystick, _leftJoystick_19_9,
             _rightJoystick_19_9, _leftFloatingJoystick, _rightFloatingJoystick, _leftTouchFollowControl,
             _rightTouchFollowControl, _leftArrowControl, _rightArrowControl, _boostButton, _boostButton_19_9)
};

/// Raises the joysticks and the boost buttons on a tablet whose player has asked for that.
class InGameControlsOffset : public engine::Component {
public:
    /// Follows the preference; calling it again moves nothing.
    void Apply();

private:
    using RectRef = Ref<engine::RectTransform>;

    RectRef _leftJoyStickRectTransform;
    RectRef _leftJoyStickRectTransform19;
    RectRef _rightJoyStickRectTransform;
    RectRef _rightJoyStickRectTransform19;
    RectRef _ejectButtonRectTransform;
    RectRef _ejectButtonRectTransform19;
    bool areControlsElevated = false;

    DESCRIBE(InGameControlsOffset, (engine::Component), _leftJoyStickRectTransform, _leftJoyStickRectTransform19,
             _rightJoyStickRectTransform, _rightJoyStickRectTransform19, _ejectButtonRectTransform,
             _ejectButtonRectTransform19)
};

}  // namespace game
