/*
 * Passes an animation from button to button, with a pause between turns. A start waits out the
 * initial delay, then AnimateNextButton picks a button and runs it; that button must report back
 * through AnimationHasEnded, which moves the index on and schedules the next turn. A stop only
 * raises a flag, which the next of these two steps consumes.
 */
#include "ui/widgets/buttons/animation_button_cycler.h"

#include "app/device/device_info.h"

namespace ui {

void AnimationButtonCycler::StartCyclingAnimation(bool resetToInitialIndex) {
    if (app::RamHelper::IsLowEndDevice() || hasInvokedStartAnimation) return;
    if (resetToInitialIndex) currentlyAnimatingIndex = 0;
    // Until the delay has passed, this makes further start calls return early, so only one start
    // is pending.
    hasInvokedStartAnimation = true;
    Invoke(&AnimationButtonCycler::StartUnlessRunning, animationCyclingInitialDelay);
}

void AnimationButtonCycler::StartUnlessRunning() {
    hasInvokedStartAnimation = false;
    shouldStopCyclingAnimation = false;
    if (!cyclingAnimationOngoing) AnimateNextButton();
}

void AnimationButtonCycler::StopCyclingAnimation() {
    CurrentAnimatingButton = nullptr;
    shouldStopCyclingAnimation = true;
}

void AnimationButtonCycler::AnimateNextButton() {
    cyclingAnimationOngoing = false;
    if (std::exchange(shouldStopCyclingAnimation, false)) return;

    // The search begins at the current index and wraps once round: with three buttons and index 2
    // it tries 2, 0, 1. When none is willing and active, the cycle rests until it is started
    // again.
    for (int tried = 0; tried < Count(); ++tried) {
        const int index = (currentlyAnimatingIndex + tried) % Count();
        iAnimationButtonCycling* button = WillingButton(index);
        // WillingButton also rejects an empty reference, so it has to be asked before the object
        // is used.
        if (!button || !buttonsToAnimate[index]->ActiveInHierarchy()) continue;

        currentlyAnimatingIndex = index;
        CurrentAnimatingButton = buttonsToAnimate[index];
        cyclingAnimationOngoing = true;
        button->ExecuteAnimation();
        return;
    }
}

void AnimationButtonCycler::AnimationHasEnded() {
    CurrentAnimatingButton = nullptr;
    if (++currentlyAnimatingIndex >= Count()) currentlyAnimatingIndex = 0;
    if (std::exchange(shouldStopCyclingAnimation, false)) {
        cyclingAnimationOngoing = false;
    } else if (cyclingAnimationOngoing) {
        Invoke(&AnimationButtonCycler::AnimateNextButton, animationDelayBetweenButtons);
    }
}

int AnimationButtonCycler::GetIndexOfButtonToAnimate(int startingIndex) const {
    for (int ahead = 1; ahead <= Count(); ++ahead) {
        const int index = (startingIndex + ahead) % Count();
        // A full lap has come back to the start, which is never its own successor; a single button
        // therefore gives -1.
        if (index == startingIndex) break;
        if (WillingButton(index)) return index;
    }
    return -1;
}

iAnimationButtonCycling* AnimationButtonCycler::WillingButton(int index) const {
    const engine::SceneObject* object = index >= 0 ? buttonsToAnimate[index].Get() : nullptr;
    auto* button = object ? object->GetComponent<iAnimationButtonCycling>() : nullptr;
    return button && button->ShouldIncludeButtonInCycle() ? button : nullptr;
}

void AnimationButtonCycler::OnDisable() {
    cyclingAnimationOngoing = false;
    hasInvokedStartAnimation = false;
    CurrentAnimatingButton = nullptr;
    // A turn still scheduled would otherwise start an animation after the cycler is disabled.
    CancelInvoke();
}

}  // namespace ui
