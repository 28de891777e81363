/*
 * Gives buttons their pressed look, by tinting on low-end devices or on request, and otherwise by
 * scaling. Pointer events end in SetPressed, which acts only when the look really changes. The
 * bouncing kind runs an endless scale tween on the same transform, so it stops that tween before a
 * press scales the button and restarts it a little after the press has ended. Colours and resting
 * scale are recorded early and serve as the state to return to.
 */
#include "ui/widgets/buttons/button_controller.h"

#include "app/animation/tween.h"
#include "app/device/device_info.h"

namespace ui {
namespace {

using app::RamHelper;
using app::Tween;
using engine::PointerEvent;

constexpr float PressedOpacity = 0.75f;
constexpr float PressSeconds = 0.2f;
constexpr float BounceScale = 1.15f;
constexpr float BounceSeconds = 0.5f;
// It is longer than PressSeconds, so the 0.2 second return to rest is over before the bounce takes
// the transform again.
constexpr float BounceRestartDelay = 0.3f;

}  // namespace

// Both colours are fixed here, so a later change to the graphic's colour is overwritten at the
// next press or release. Only alpha differs: 0.8 becomes 0.6 when pressed.
ButtonControllerTargetData::ButtonControllerTargetData(engine::Graphic& graphic)
    : _graphic(&graphic),
      _normalColor(graphic.color),
      _pressedColor(graphic.color.WithAlpha(graphic.color.a * PressedOpacity)) {}

void ButtonControllerTargetData::SetToNormalState() const {
    if (_graphic) _graphic->color = _normalColor;
}

void ButtonControllerTargetData::SetToPressedState() const {
    if (_graphic) _graphic->color = _pressedColor;
}

void ButtonController::Awake() {
    // The scale is read from the first of these that exists: the transform, the button's object,
    // the component's own object.
    initialScale = (ButtonTransform ? *ButtonTransform : Button ? Button->Owner() : Owner()).LocalScale();
}

void ButtonController::Start() {
    for (engine::Image* image : Targets) {
        if (image) _targetData.emplace_back(*image);
    }
    for (engine::Text* text : TargetTexts) {
        if (text) _targetData.emplace_back(*text);
    }
}

void ButtonController::ResetToInitialScale() {
    // A button that is hidden while it is held never hears of the release.
    SetPressed(false);
    if (!ButtonTransform) return;
    // A tween left running would overwrite the scale set next.
    Tween::StopAnimate(ButtonTransform);
    ButtonTransform->SetLocalScale({GetInitialScale(), 0});
}

void ButtonController::BounceOnce(float bounceScale, float duration) {
    Tween::AnimateScaleBounce(ButtonTransform, bounceScale, duration);
}

void ButtonController::OnPointerEnter(const PointerEvent&) {
    IsFingerInButton = true;
}

void ButtonController::OnPointerExit(const PointerEvent&) {
    IsFingerInButton = false;
    if (!StayPressedOnPointerExit) SetPressed(false);
}

void ButtonController::OnPointerDown(const PointerEvent&) {
    SetPressed(true);
}

void ButtonController::OnPointerUp(const PointerEvent&) {
    // Otherwise the exit that follows every release does it.
    if (StayPressedOnPointerExit || RamHelper::IsLowEndDevice()) SetPressed(false);
}

void ButtonController::SetPressed(bool isPressed) {
    // The click may lock the button before the release arrives, so only a press asks whether it is in use.
    const bool looksPressed = isPressed && (!Button || Button->Interactable());
    // The two flags are opposites in a settled state, so a difference means that the wanted look
    // is already there. An exit after a release finds normal true and pressed false, and starts no
    // second tween.
    if (isInNormalState != looksPressed) return;
    isInNormalState = !looksPressed;

    if (RamHelper::IsLowEndDevice() || UseColorTintForStrongDevice) {
        for (const ButtonControllerTargetData& target : _targetData) {
            looksPressed ? target.SetToPressedState() : target.SetToNormalState();
        }
    } else if (ButtonTransform) {
        Tween::StopAnimate(ButtonTransform);
        // With a resting scale of 1 and the default factor of 1.2, a press grows to 1.2 and a
        // release returns to 1.
        Tween::AnimateScale(ButtonTransform, {GetInitialScale() * (looksPressed ? scale : 1), 0}, PressSeconds);
    }
}

void BouncingButtonController::OnEnable() {
    // While the bounce is on, sliding off the button does not end the press; the release does, and
    // it also schedules the restart.
    StayPressedOnPointerExit = isAnimationEnabled;
    if (isAnimationEnabled) StartContinuousBounce();
}

void BouncingButtonController::OnDisable() {
    ResetToInitialScale();
    StopContinuousBounce();
}

void BouncingButtonController::EnableAnimation() {
    isAnimationEnabled = StayPressedOnPointerExit = true;
    StartContinuousBounce();
}

void BouncingButtonController::DisableAnimation() {
    isAnimationEnabled = StayPressedOnPointerExit = false;
    StopContinuousBounce();
}

void BouncingButtonController::StartContinuousBounce() {
    if (RamHelper::IsLowEndDevice()) return;
    // This also puts the resting scale back, so the bounce swings from there and not from wherever
    // the last tween stopped.
    StopContinuousBounce();
    Tween::AnimateScaleYoyo(ButtonTransform, BounceScale, BounceSeconds);
}

void BouncingButtonController::StopContinuousBounce() {
    // This comes before the early return, so a pending restart is dropped even without a
    // transform.
    CancelInvoke(&BouncingButtonController::StartContinuousBounce);
    if (RamHelper::IsLowEndDevice() || !ButtonTransform) return;
    Tween::StopAnimate(ButtonTransform);
    const Vec2 initial = GetInitialScale();
    ButtonTransform->SetLocalScale({initial, initial.y});
}

void BouncingButtonController::RestartBounceSoon() {
    if (!isAnimationEnabled) return;
    // Only one restart stays pending, and its 0.3 seconds count from the latest request.
    CancelInvoke(&BouncingButtonController::StartContinuousBounce);
    Invoke(&BouncingButtonController::StartContinuousBounce, BounceRestartDelay);
}

void BouncingButtonController::OnPointerDown(const PointerEvent& event) {
    // A restart left from the previous release would otherwise set the button bouncing under the
    // finger.
    CancelInvoke(&BouncingButtonController::StartContinuousBounce);
    if (isAnimationEnabled) Tween::StopAnimate(ButtonTransform);
    ButtonController::OnPointerDown(event);
}

void BouncingButtonController::OnPointerUp(const PointerEvent& event) {
    Tween::StopAnimate(ButtonTransform);
    ButtonController::OnPointerUp(event);
    if (StayPressedOnPointerExit) RestartBounceSoon();
}

void BouncingButtonController::OnPointerExit(const PointerEvent& event) {
    ButtonController::OnPointerExit(event);
    // The restart belongs to whichever event ends the press: the exit here, or the release when
    // the button stays pressed on exit.
    if (!StayPressedOnPointerExit) RestartBounceSoon();
}

}  // namespace ui
