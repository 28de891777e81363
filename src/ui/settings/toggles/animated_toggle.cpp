/*
 * Flips a switch on each click, tells its listeners, and draws the knob and track from one travel
 * value, tweened or at once.
 */
#include "ui/settings/toggles/animated_toggle.h"

#include "app/device/device_info.h"

namespace ui {

void AnimatedToggle::SetupToggleState(bool isOn) {
    _isOn = isOn;
    UpdateToggleUI(isOn, false);
}

void AnimatedToggle::OnPointerClick(const engine::PointerEvent&) {
    _isOn = !_isOn;
    OnToggleStateChange.Invoke(_isOn);
    // Reads _isOn again, so a listener that corrected it through SetupToggleState has its value
    // drawn.
    UpdateToggleUI(_isOn, !app::RamHelper::IsLowEndDevice());
}

void AnimatedToggle::UpdateToggleUI(bool isOn, bool animate) {
    _animation.Kill(true);
    const float end = isOn ? 1 : 0;
    if (!animate) return ShowTravel(end);
    _animation = engine::Tweens::Value(this, _ball->Pivot().x, end, _animationDuration,
                                       [this](float travel) { ShowTravel(travel); });
}

void AnimatedToggle::ShowTravel(float travel) {
    // Pivot and anchors move together: at 0 the knob's left edge meets the parent's left edge, at
    // 1 the right edges meet, whatever the widths.
    _ball->SetPivot({travel, 0.5f});
    _ball->SetAnchorMin({travel, 0});
    _ball->SetAnchorMax({travel, 1});
    _background->color = engine::Lerp(_offColor, _onColor, travel);
}

}  // namespace ui
