/*
 * Merges touch, keys and pad into one direction and one boost state a frame. Update passes on the
 * move action, lets one finger claim the boost button and another the steering, and ends by
 * sending the joined boost state to the match. A claim is a finger's id, held from its beginning
 * to its end, with NoFinger for a free slot. Subclasses fill in the touch callbacks. A match must
 * exist when a scheme is enabled, since Update uses the controller that OnEnable fetched.
 */
#include "game/controls/movement_control.h"

#include <algorithm>

#include "app/config/shared_app_config.h"
#include "engine/render/screen.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/boosts/in_game_boost_button.h"
#include "game/controls/input_manager.h"
#include "game/hud/in_game_ui.h"
#include "game/match/core_game_controller.h"

namespace game {

using engine::Touch;
using engine::TouchPhase;

bool IsOnScreenHalf(Vec2 position, bool isLeftHalf) {
    // A whole-number division: for widths of 800 and 801 the middle is 400, so 399 is left, 401 is
    // right and 400 is neither.
    const auto middle = static_cast<float>(engine::Screen::Width() / 2);
    return isLeftHalf ? position.x < middle : position.x > middle;
}

bool IsStrictlyInside(Vec2 point, const engine::Rect2& rect) {
    return rect.Contains(point) && point.x != rect.x && point.y != rect.y;
}

void MovementControl::Start() {
    shouldResetControlFingerID =
        app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::ResetControlFingerIDAfterNoTouch);
    moveAction = InputManager::Current->GetAction(InputActionConstants::MoveSnake);
    boostAction = InputManager::Current->GetAction(InputActionConstants::UseBoost);
}

void MovementControl::OnEnable() {
    gameController = CoreGameController::current;
    InGameUi::OnScoreReachedZero.Add(this, &MovementControl::OnScoreRanOut);
    InGameUi::OnScoreIncreasedFromZero.Add(this, &MovementControl::OnScoreIncreasedFromZero);
    isBoostingByTouch = isBoostingOverride = false;
    // An id left from before could block new claims, as its end may have passed while the scheme
    // was off. A finger that is already down has to be lifted and put down again to steer.
    controlFingerID = speedBoostFingerID = NoFinger;
}

void MovementControl::OnDisable() {
    InGameUi::OnScoreReachedZero.RemoveAll(this);
    InGameUi::OnScoreIncreasedFromZero.RemoveAll(this);
    // Update no longer runs to send the end of a boost, so it is sent here.
    if (gameController) ToggleBoost(false);
}

void MovementControl::Update() {
    if (gameController->DisableUserControl) return;

    // Keys at rest say nothing, or they would undo what the finger asks for.
    if (moveAction && moveAction->IsPressed()) gameController->setPlayerDirection(moveAction->Value());
    UpdateEjectMassControl();
    // Follows the keys, so when both steer in one frame the finger's direction is the last one
    // set.
    UpdateControlTouch();

    const bool isBoostingByController = boostAction && boostAction->IsPressed();
    // Sent each frame as a whole, so that letting go of the pad does not end a boost that a finger
    // still holds.
    ToggleBoost(ShouldBoostByTouch() || isBoostingOverride || isBoostingByController);
}

void MovementControl::ToggleBoost(bool isBoosting) const {
    gameController->ejectMass(isBoosting);
}

InGameBoostButton& MovementControl::BoostButton() const {
    return boostButton_19_9 && !boostButton->Owner().ActiveSelf() ? *boostButton_19_9 : *boostButton;
}

void MovementControl::UpdateEjectMassControl() {
    using State = InGameBoostButton::ButtonState;
    InGameBoostButton& button = BoostButton();
    // A held button keeps its pressed look; after the lift it takes its normal state on the next
    // frame.
    if (!isBoostingByTouch) button.SetState(gameController->playerCanEject ? State::Active : State::Passive);
    if (!shouldEnableEjectMassButton) return;

    for (const Touch& touch : engine::Input::Touches()) {
        // While one finger holds the button, a second one on it claims nothing.
        if (touch.phase == TouchPhase::Began && speedBoostFingerID == NoFinger &&
            IsButtonTouched(touch.position, button.RectOffset)) {
            speedBoostFingerID = touch.id;
            isBoostingByTouch = true;
            button.SetState(State::Pressed);
        } else if (touch.IsOver() && touch.id == speedBoostFingerID) {
            speedBoostFingerID = NoFinger;
            isBoostingByTouch = false;
        }
    }
}

void MovementControl::UpdateControlTouch() {
    for (const Touch& touch : engine::Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            // A claim is possible only as a touch begins: a finger that lands while another steers
            // does not take over when that one lifts.
            if (controlFingerID != NoFinger || !CanControlFromTouch(touch)) continue;
            controlFingerID = touch.id;
            UpdateControlTouchBegin(touch);
        } else if (touch.id != controlFingerID) {
            continue;
        } else if (touch.IsOver()) {
            controlFingerID = NoFinger;
            UpdateControlTouchEnd();
        } else {
            UpdateControlTouchMove(touch);
        }
    }
    ResetControlIDIfNecessary();
}

void MovementControl::ResetControlIDIfNecessary() {
    if (!shouldResetControlFingerID || controlFingerID == NoFinger) return;
    // The end of a touch can go unseen, for instance while DisableUserControl stops Update early.
    // Its id would then keep every new finger from steering, so an id that is no longer among the
    // touches counts as lifted.
    if (std::ranges::count(engine::Input::Touches(), controlFingerID, &Touch::id) > 0) return;
    controlFingerID = NoFinger;
    UpdateControlTouchEnd();
}

bool MovementControl::CanControlFromTouch(const Touch& touch) const {
    return !TouchedButtons(touch) && IsOnScreenHalf(touch.position, onLeft);
}

bool MovementControl::TouchedButtons(const Touch& touch) const {
    // With the boost button off, the swap button is not looked at either.
    if (!shouldEnableEjectMassButton) return false;
    const engine::SceneObject* swapButton = InGameInputUiElements::SwapControlsButtonObject;
    return IsButtonTouched(touch.position, BoostButton().RectOffset) ||
           (swapButton && swapButton == engine::EventSystem::Selected());
}

// The rectangle's x counts from the right edge of mainUI and so is negative inside it. With a
// reference of 800 by 450 on a screen of 1600 by 900, a touch at (1500, 100) scales to (750, 50);
// a mainUI 800 wide then makes it (-50, 50).
bool MovementControl::IsButtonTouched(Vec2 position, const engine::Rect2& rect) const {
    const Vec2 point = position * InGameInputUiElements::ScreenScaleReference.Scale();
    return IsStrictlyInside({point.x - mainUI->SizeDelta().x, point.y}, rect);
}

}  // namespace game
