/*
 * Drives displays that change with time: a hint that fades, a circle and a bar that empty, and an
 * object counter. The hint chains its phases through delayed calls, so each new showing first
 * cancels those still pending. The circle and the bar store the inverse of the full duration once
 * and multiply the time left by it each frame, which gives the fraction to show.
 */
#include "ui/menus/displays/match_displays.h"

#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/scene/scene.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/boosts/boost_type.h"
#include "game/boosts/boost_type_controller.h"

namespace ui {

using game::BoostType;
using game::BoostTypeHelper;

void FloatingTextUI::OnEnable() {
    // Starts out transparent, so that the fade in has something to rise from.
    floatingText->color = backgroundImage->color = Color::White.WithAlpha(0);
}

void FloatingTextUI::OnDisable() {
    CancelInvoke();
    if (floatingText && backgroundImage) HideEverything();
}

void FloatingTextUI::ShowThenFadeOutAfter(float showForSeconds) {
    Owner().SetActive(true);
    // SetActive does not help under an inactive parent; in that case nothing is scheduled.
    if (!Owner().ActiveInHierarchy()) return;
    // Without this, the fade out or deactivation left from an earlier call would cut the new
    // showing short.
    CancelInvoke();
    FadeTo(1, fadeEnterTransitionLengthInSeconds);
    // With the default lengths and 3 seconds, the hint is fully visible at 0.5, begins to fade at
    // 3, is gone at 4 and is deactivated at 4.1.
    Invoke(&FloatingTextUI::StartFadeOutText, showForSeconds);
}

void FloatingTextUI::StartFadeOutText() {
    if (!Owner().ActiveInHierarchy()) return;
    FadeTo(0, fadeExitTransitionLengthInSeconds);
    Invoke(&FloatingTextUI::DisableSceneObject, fadeExitTransitionLengthInSeconds + 0.1f);
}

void FloatingTextUI::HideEverything() {
    FadeTo(0, 0);
}

void FloatingTextUI::FadeTo(float alpha, float seconds) {
    for (engine::Graphic* part : std::initializer_list<engine::Graphic*>{floatingText, backgroundImage}) {
        // An older fade would otherwise go on changing the alpha against the new one, or against
        // the value set directly.
        engine::Tweens::Kill(part);
        if (seconds > 0) {
            engine::UiTweens::Fade(part, alpha, seconds);
        } else {
            part->SetAlpha(alpha);
        }
    }
}

void TimerCircle::StartAnimation(float startingTime) {
    // Guards against dividing by zero. From 10 seconds the inverse is 0.1, so with 4 seconds left
    // the circle is filled to 0.4.
    inverseStartingTime = startingTime > 0 ? 1 / startingTime : 0;
    currentTime = startingTime;
    timerCircle->SetFillAmount(1);
}

void TimerCircle::Update() {
    if (currentTime <= 0) return;
    currentTime -= engine::Time::DeltaTime();
    timerCircle->SetFillAmount(currentTime * inverseStartingTime);
}

void SpeedBurstSliderHandler::OnEnable() {
    for (engine::Graphic* part : {boostLabel, progressBorder, progressLoadingBar}) {
        if (part) part->SetAlpha(1);
    }
    const game::BoostTypeController* boosts = BoostTypeHelper::GetPlayerBoostTypeController();
    if (!boosts) return;
    const float duration = boosts->GetBoostTotalDuration(BoostType::Speed);
    // The total is read only here. For a boost of 8 seconds with 2 left, the bar stands at 2 *
    // 0.125 = 0.25.
    speedBurstDurationInverse = duration > 0 ? 1 / duration : 0;
    speedBurstSlider->SetValue(boosts->GetBoostTimeLeft(BoostType::Speed) * speedBurstDurationInverse);
    // Set last, so Update stays idle if there was no boost controller.
    didStart = true;
}

void SpeedBurstSliderHandler::Update() {
    if (!didStart) return;
    const game::BoostTypeController* boosts = BoostTypeHelper::GetPlayerBoostTypeController();
    // Once the boost has ended, the bar is left alone until the component is enabled again, even
    // if another boost starts meanwhile.
    didStart = boosts && boosts->isBoostActive(BoostType::Speed);
    if (didStart) speedBurstSlider->SetValue(boosts->GetBoostTimeLeft(BoostType::Speed) * speedBurstDurationInverse);
}

void SpeedBurstSliderHandler::FadeOutAnimationFinished() {
    if (animator) animator->SetEnabled(false);
}

void HUDSceneObject::Start() {
    _text = Owner().GetComponent<engine::Text>();
    if (!_text) {
        engine::LogError("UtilityFramesPerSecond needs a Text component!");
        // Count is scheduled only past this point, so it can rely on _text having been found.
        SetEnabled(false);
        return;
    }
    InvokeRepeating(&HUDSceneObject::Count, 0, 1);
}

void HUDSceneObject::Count() {
    _text->text = engine::Format("{0} objects", engine::Scenes::FindComponents<engine::Component>().size());
}

}  // namespace ui
