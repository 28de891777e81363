/*
 * Fades a canvas group in with a callback, or out with a continuation that leads to the next
 * screen. Both directions take their length from the same enum value, and both first ask whether
 * there is a group and an active owner.
 */
#include "ui/widgets/animation/canvas_fade_transition.h"

#include "app/animation/tween.h"
#include "engine/animation/tween.h"
#include "engine/ui/canvas/canvas.h"

namespace ui {

float AnimationHelper::FadeDuration(AnimationDuration duration) {
    switch (duration) {
        case AnimationDuration::PointOneSecond: return 0.1f;
        case AnimationDuration::PointTwoSecond: return 0.2f;
        case AnimationDuration::PointThreeSecond: return 0.3f;
        case AnimationDuration::PointFourSecond: return 0.4f;
    }
    return 1;
}

bool CanvasFadeTransition::CanFade() const {
    return canvasGroup && Owner().ActiveInHierarchy();
}

void CanvasFadeTransition::ShowScreen(std::function<void()> completionCallback) {
    if (!CanFade()) return;
    engine::Tweens::Kill(canvasGroup);
    // Every showing starts from clear, even when the fade just killed had stopped half-way.
    canvasGroup->alpha = 0;
    app::Tween::AnimateFade(canvasGroup, 1, AnimationHelper::FadeDuration(fadeDuration), 0,
                            std::move(completionCallback));
}

void CanvasFadeTransition::HideScreen(GoToNextScreen goToNextScreen) {
    if (CanFade()) {
        StartRoutine(FadeOut(std::move(goToNextScreen)));
    } else if (goToNextScreen) {
        goToNextScreen();
    }
}

Routine CanvasFadeTransition::FadeOut(GoToNextScreen goToNextScreen) {
    app::Tween::AnimateFade(canvasGroup, 0, AnimationHelper::FadeDuration(fadeDuration));
    // The fade out is given no callback, so this wait of equal length, 0.4 seconds by default,
    // marks its end. Both must use the same duration, or the next screen comes too early or too
    // late.
    co_await AnimationHelper::WaitForSecondsForDuration(fadeDuration);
    if (goToNextScreen) goToNextScreen();
}

}  // namespace ui
