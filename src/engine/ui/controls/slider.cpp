/*
 * Every change of value runs through SetValueWithoutNotify, which brings it into range and moves
 * the fill and the handle; SetValue compares the results, so a drag past the end raises no further
 * events.
 */
#include "engine/ui/controls/slider.h"

namespace engine {

void Slider::SetValue(float value) {
    const float previous = _value;
    SetValueWithoutNotify(value);
    if (_value != previous) onValueChanged.Invoke(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // Clamp compares, and comparisons with NaN are false, so it could let NaN through.
    if (std::isnan(value)) value = _minValue;
    // Rounding comes first, so a fractional bound wins: with a maximum of 2.5, 2.7 becomes 3 and
    // then 2.5.
    _value = Clamp(_wholeNumbers ? std::round(value) : value, _minValue, _maxValue);
    const float share = NormalizedValue();
    if (_fill) _fill->SetFillAmount(share);
    if (_handle) {
        _handle->SetAnchorMin({share, _handle->AnchorMin().y});
        _handle->SetAnchorMax({share, _handle->AnchorMax().y});
    }
}

void Slider::SetRange(float min, float max) {
    _minValue = min;
    _maxValue = max;
    SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    // The handle travels across its parent; without one, across the slider.
    SceneObject* area = _handle ? _handle->Owner().Parent() : nullptr;
    const RectTransform& track = area ? RectTransform::Of(*area) : Transform();
    SetNormalizedValue(InverseLerp(track.Rect().Min().x, track.Rect().Max().x, track.ScreenToLocal(event.position).x));
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    SetValueWithoutNotify(_value);
}

}  // namespace engine
