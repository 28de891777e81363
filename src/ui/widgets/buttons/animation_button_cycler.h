#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace ui {

/// A button that takes turns with others to draw attention. It tells its cycler when its animation has ended.
class iAnimationButtonCycling {
public:
    virtual ~iAnimationButtonCycling() = default;

    virtual bool ShouldIncludeButtonInCycle() = 0;
    virtual void ExecuteAnimation() = 0;
};

/// Lets a row of buttons play their animations one after another, round and round. It never starts on a low-end device.
class AnimationButtonCycler : public engine::Component {
public:
    std::vector<Ref<engine::SceneObject>> buttonsToAnimate;
    float animationDelayBetweenButtons = 1;
    float animationCyclingInitialDelay = 1;
    Ref<engine::SceneObject> CurrentAnimatingButton;

    void StartCyclingAnimation(bool resetToInitialIndex);
    /// The running animation is the last.
    void StopCyclingAnimation();
    void AnimationHasEnded();
    /// The next willing button after that index; -1 when there is none.
    int GetIndexOfButtonToAnimate(int startingIndex) const;

private:
    void OnDisable() override;

    void StartUnlessRunning();
    void AnimateNextButton();
    iAnimationButtonCycling* WillingButton(int index) const;
    int Count() const { return static_cast<int>(buttonsToAnimate.size()); }

    int currentlyAnimatingIndex = 0;
    bool cyclingAnimationOngoing = false;
    bool shouldStopCyclingAnimation = false;
    bool hasInvokedStartAnimation = false;

    DESCRIBE(AnimationButtonCycler, (engine::Component), buttonsToAnimate, animationDelayBetweenButtons,
             animationCyclingInitialDelay, StartCyclingAnimation, StopCyclingAnimation, AnimationHasEnded)
};

/// Leads an object to a cycler elsewhere.
class AnimationCyclerLinker : public engine::Component {
public:
    Ref<AnimationButtonCycler> animationCycler;

    DESCRIBE(AnimationCyclerLinker, (engine::Component), animationCycler)
};

}  // namespace ui
