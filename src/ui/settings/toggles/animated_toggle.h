#pragma once

#include "engine/animation/tween.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/graphics/image.h"

namespace ui {

/// A switch whose knob slides from one end of its parent to the other, while the track changes colour.
class AnimatedToggle : public engine::Component, public engine::IPointerClickHandler {
public:
    /// Only for clicks.
    engine::Event<bool> OnToggleStateChange;

    bool IsOn() const { return _isOn; }
    void SetupToggleState(bool isOn);
    void UpdateToggleUI(bool isOn, bool animate);

    void OnPointerClick(const engine::PointerEvent& event) override;

private:
    /// From 0, off, to 1, on.
    void ShowTravel(float travel);

    Ref<engine::Image> _background;
    Ref<engine::RectTransform> _ball;
    Color _onColor;
    Color _offColor;
    float _animationDuration = 0.1f;

    bool _isOn = false;
    engine::TweenHandle _animation;

    DESCRIBE(AnimatedToggle, (Component), _background, _ball, _onColor, _offColor, _animationDuration)
};

}  // namespace ui
