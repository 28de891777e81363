/*
 * Turns a drag into a steering direction and an arrow. The touch's start is the origin, each move
 * is measured from there, and the end sends a zero direction and fades the arrow out.
 */
#include "game/controls/arrow_control.h"

#include "engine/base/clock.h"
#include "engine/render/screen.h"
#include "engine/ui/graphics/image.h"
#include "game/match/core_game_controller.h"

namespace game {
namespace {

/// The arrow keeps this many pixels from the middle of a screen of the reference height.
constexpr float minimumDistance = 200;
constexpr float screenSizeReference = 1440;
constexpr float endAnimationDuration = 0.25f;

}  // namespace

void ArrowControl::Awake() {
    arrowImage = arrow->GetComponent<engine::Image>();
}

void ArrowControl::OnEnable() {
    DoubleTapControl::OnEnable();
    arrow->SetActive(false);
}

void ArrowControl::UpdateControlTouchBegin(const engine::Touch& touch) {
    // A fade left from the last touch would go on dimming the arrow, and then hide it under the
    // new one.
    StopAllRoutines();
    arrowImage->SetAlpha(1);
    arrow->SetActive(false);
    initialPosition = touch.position;
}

void ArrowControl::UpdateControlTouchMove(const engine::Touch& touch) {
    const Vec2 drag = touch.position - initialPosition;
    arrow->SetActive(drag != Vec2(0));
    if (drag == Vec2(0)) return;

    const Vec2 screen = engine::Screen::Size();
    // A screen 720 pixels high gives 720 * 200 / 1440 = 100, so a drag of 40 draws the arrow 100
    // from the middle and a drag of 300 draws it at 300.
    const float scaledMinimumDistance = screen.y * minimumDistance / screenSizeReference;
    const Vec2 direction = engine::Normalized(drag);
    arrow->SetPosition({screen / 2.f + direction * std::max(glm::length(drag), scaledMinimumDistance), 0});
    // With an offset of 126, a drag to the right is 0 - 126 = -126 degrees.
    arrow->SetRotation(engine::Rotation::FromDegrees(engine::SignedAngle({1, 0}, drag) - arrowAngleOffset));
    gameController->setPlayerDirection(direction);
}

void ArrowControl::UpdateControlTouchEnd() {
    gameController->setPlayerDirection(Vec2(0));
    StartRoutine(FadeOutArrow());
}

Routine ArrowControl::FadeOutArrow() {
    for (float time = 0; time < endAnimationDuration; time += engine::Time::DeltaTime()) {
        arrowImage->SetAlpha(1 - glm::smoothstep(0.f, endAnimationDuration, time));
        co_await engine::EndOfFrame();
    }
    arrow->SetActive(false);
}

}  // namespace game
