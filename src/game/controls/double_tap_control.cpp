/*
 * Boosts on two quick taps that land near each other. Update reads the first touch in the list,
 * moves the tap counter on, and hands the outcome to the base class, whose own Update does the
 * steering and the boosting. The score events of the base open and close the gesture.
 */
#include "game/controls/double_tap_control.h"

#include "app/config/shared_app_config.h"
#include "engine/base/clock.h"
#include "game/hud/in_game_ui.h"

namespace game {

using engine::Time;

void DoubleTapControl::OnEnable() {
    MovementControl::OnEnable();
    const app::GameConfig& tuning = app::SharedAppConfig::Tuning();
    isDoubleTapToBoostEnabled = InGameUi::IsDoubleTapToBoostEnabled();
    allowedTapDistanceForBoost = tuning.TapDistanceForDoubleTapToBoost;
    doubleTapTimeSpan = tuning.DoubleTapTimeSpanInSeconds;
    // The score events report changes, so the state at the start is read here.
    canStartDashing = InGameUi::current && InGameUi::current->Score() > 0;
    isBoostingViaDoubleTap = false;
    clickedCounter = 0;
}

void DoubleTapControl::Update() {
    const auto touches = engine::Input::Touches();
    if (isDoubleTapToBoostEnabled && !touches.empty()) {
        const engine::Touch& touch = touches.front();
        if (touch.phase == engine::TouchPhase::Ended) OnTapEnded();
        if (touch.phase == engine::TouchPhase::Began) OnTapBegan(touch.position);
    }
    // Set before the base runs, as its Update reads the override; the other way round a boost
    // would start a frame late.
    SetIsBoostingOverride(isBoostingViaDoubleTap);
    MovementControl::Update();
}

void DoubleTapControl::OnTapBegan(Vec2 location) {
    if (!canStartDashing) return;
    // The span runs from the start of the first tap: with 0.35 and a first tap at 10.0, one at
    // 10.3 is the second, while one at 10.4 becomes a new first.
    if (clickedCounter == 0 || Time::Now() - firstClickTime > doubleTapTimeSpan) {
        clickedCounter = 1;
        firstClickTime = Time::Now();
        initialTapLocation = location;
        return;
    }

    if (++clickedCounter == 2) secondTapLocation = location;
    if (glm::distance(initialTapLocation, secondTapLocation) < allowedTapDistanceForBoost) {
        isBoostingViaDoubleTap = true;
        boostStartTime = Time::Now();
    } else {
        // A second tap too far off drops the pair and is not itself kept as a first.
        clickedCounter = 0;
    }
}

void DoubleTapControl::OnTapEnded() {
    isBoostingViaDoubleTap = false;
    // The lift of the first tap leaves here with the counter still at 1, so that the second can
    // follow.
    if (clickedCounter < 2) return;
    clickedCounter = 0;
    OnDoubleTapReleased(Time::Now() - boostStartTime);
}

void DoubleTapControl::OnScoreRanOut() {
    isBoostingViaDoubleTap = false;
    canStartDashing = false;
    clickedCounter = 0;
}

}  // namespace game
