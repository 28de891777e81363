#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Animator;
class Graphic;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace ui {

/// A hint on a background that fades in, stays a while and fades out.
class FloatingTextUI : public engine::Component {
public:
    /// Activates the object. The seconds count from now.
    void ShowThenFadeOutAfter(float showForSeconds);
    /// Deactivates the object afterwards.
    void StartFadeOutText();
    void HideEverything();
    void DisableSceneObject() { Owner().SetActive(false); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void FadeTo(float alpha, float seconds);

    Ref<engine::Text> floatingText;
    Ref<engine::Image> backgroundImage;
    float fadeEnterTransitionLengthInSeconds = 0.5f;
    float fadeExitTransitionLengthInSeconds = 1;

    DESCRIBE(FloatingTextUI, (engine::Component), floatingText, backgroundImage, fadeEnterTransitionLengthInSeconds,
             fadeExitTransitionLengthInSeconds)
};

/// Empties a filled image as time runs out.
class TimerCircle : public engine::Component {
public:
    void StartAnimation(float startingTime);

private:
    void Update() override;

    Ref<engine::Image> timerCircle;
    float inverseStartingTime = 0;
    /// Seconds left.
    float currentTime = 0;

    DESCRIBE(TimerCircle, (engine::Component), timerCircle)
};

/// The time left of the player's speed boost, as a bar. It follows the boost that runs when it is enabled.
class SpeedBurstSliderHandler : public engine::Component {
public:
    void FadeOutAnimationFinished();

private:
    void OnEnable() override;
    void OnDisable() override { didStart = false; }
    void Update() override;

    Ref<engine::Slider> speedBurstSlider;
    // All of these are optional.
    Ref<engine::Animator> animator;
    Ref<engine::Graphic> boostLabel;
    Ref<engine::Graphic> progressBorder;
    Ref<engine::Graphic> progressLoadingBar;
    bool didStart = false;
    float speedBurstDurationInverse = 0;

    DESCRIBE(SpeedBurstSliderHandler, (engine::Component), speedBurstSlider, animator, boostLabel, progressBorder,
             progressLoadingBar, FadeOutAnimationFinished)
};

/// For developers: writes the number of active components into the text on its object, once a second.
class HUDSceneObject : public engine::Component {
    void Start() override;
    void Count();

    Ref<engine::Text> _text;

    DESCRIBE(HUDSceneObject, (engine::Component))
};

}  // namespace ui
