/*
 * Splits the screen into a steering half and a boosting half, and each frame routes each touch by
 * where it is now, not by where it began.
 */
#include "game/controls/touch_joystick.h"

#include "engine/render/screen.h"
#include "engine/ui/graphics/image.h"
#include "game/controls/joystick_controls.h"
#include "game/match/core_game_controller.h"

namespace game {

void touchjoystick::Update() {
    CoreGameController& match = *CoreGameController::current;
    ejectButtonImage->color = match.playerCanEject ? buttonActive : buttonPassive;
    for (const engine::Touch& touch : engine::Input::Touches()) {
        if (IsOnScreenHalf(touch.position, onLeft)) {
            Steer(touch, match);
        } else {
            Boost(touch, match);
        }
    }
}

void touchjoystick::Steer(const engine::Touch& touch, CoreGameController& match) {
    if (touch.phase == engine::TouchPhase::Began) return;
    // A finished touch counts as no displacement, so the knob offset and the direction passed on
    // are both those of a zero vector.
    const Vec2 displacement = touch.IsOver() ? Vec2(0) : touch.position - touch.startPosition;
    Owner().SetPosition(Owner().Parent()->Position() + Vec3(JoystickKnobOffset(displacement), 0));
    match.setPlayerDirection(displacement);
}

void touchjoystick::Boost(const engine::Touch& touch, CoreGameController& match) {
    // A touch that ends on this half stops the boost, whether or not it began on the button; only
    // the start is tested against the button's rectangle.
    if (touch.IsOver()) return match.ejectMass(false);
    if (touch.phase != engine::TouchPhase::Began) return;

    const ScreenScaleReference reference{.Original = engine::Screen::Size()};
    const Vec2 point = touch.position * reference.Scale() - Vec2(mainUI->SizeDelta().x, 0);
    if (!IsStrictlyInside(point, engine::Rect2::FromCorners(ejectButton->OffsetMin(), ejectButton->OffsetMax())))
        return;
    ejectButtonImage->color = buttonPressed;
    match.ejectMass(true);
}

}  // namespace game
