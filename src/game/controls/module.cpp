/*
 * Makes the component classes of the controls known to the engine's registry in a single call.
 */
#include "game/controls/module.h"

#include "engine/scene/registry.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/boosts/in_game_boost_button.h"
#include "game/controls/arrow_control.h"
#include "game/controls/control_mode_controller.h"
#include "game/controls/cursor_controller.h"
#include "game/controls/gamepad.h"
#include "game/controls/in_game_controls_hud.h"
#include "game/controls/input_manager.h"
#include "game/controls/joystick_controls.h"
#include "game/controls/touch_controls_presence.h"
#include "game/controls/touch_follow_control.h"
#include "game/controls/touch_joystick.h"

namespace game {

// MovementControl and DoubleTapControl are left out because they are abstract: they leave the
// touch callbacks to their subclasses, so no object of either can be made. A new concrete control
// has to join the list for the registry to learn of it from here.
void RegisterControlClasses() {
    engine::Registry::Add<InputManager, ControllerConnectionManager, ControllerMovement, CursorController,
                          ButtonPressedBehaviour, FixedJoystickControl, FloatingJoystickControl, ArrowControl,
                          TouchFollowControl, touchjoystick, InGameControlsHud, InGameControlsOffset,
                          ControlModeController, ControlModeAnimationHelper, TouchControlsPresence>();
}

}  // namespace game
