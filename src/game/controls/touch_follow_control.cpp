/*
 * Turns each touch into a world point through the current camera and steers the player from the
 * snake's head toward it, and lets the first double tap held long enough end the tutorial through
 * a static event.
 */
#include "game/controls/touch_follow_control.h"

#include "app/config/shared_app_config.h"
#include "engine/render/camera.h"
#include "game/match/core_game_controller.h"
#include "game/snake/player_snake_controller.h"
#include "game/view/camera_controller.h"

namespace game {

void TouchFollowControl::OnEnable() {
    DoubleTapControl::OnEnable();
    isDoneWithFirstDoubleTap = false;
    boostDurationToHideTutorialInSeconds =
        static_cast<float>(app::SharedAppConfig::Tuning().TouchFollowBoostHideTextSeconds);
    SetShouldEnableEjectMassButton(!isDoubleTapToBoostEnabled);
}

void TouchFollowControl::UpdateControlTouchMove(const engine::Touch& touch) {
    if (!gameController->player) return;
    const Vec2 goal = cameraController::current->mainCamera->ScreenToWorldPoint(touch.position);
    gameController->setPlayerDirection(engine::Normalized(goal - gameController->player->HeadPosition()));
}

void TouchFollowControl::OnDoubleTapReleased(float secondsHeld) {
    // The length is tested first, so a short hold does not set the flag and a later, longer one
    // can still raise the event.
    if (secondsHeld < boostDurationToHideTutorialInSeconds || std::exchange(isDoneWithFirstDoubleTap, true)) return;
    OnShouldHideDoubleTapTutorial.Invoke();
}

}  // namespace game
