#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

/// A number between two bounds, shown by how far an image is filled and where a handle stands in its parent. One that
/// is not interactable is a progress bar.
class Slider : public Selectable, public IDragHandler {
public:
    WiredEvent<float> onValueChanged;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// From 0 to 1.
    float NormalizedValue() const { return InverseLerp(_minValue, _maxValue, _value); }
    void SetNormalizedValue(float share) { SetValue(Lerp(_minValue, _maxValue, share)); }
    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    float _value = 0;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    Ref<Image> _fill;
    Ref<RectTransform> _handle;

    DESCRIBE(Slider, (Selectable), onValueChanged, _value, _minValue, _maxValue, _wholeNumbers, _fill, _handle,
             SetValue)
};

}  // namespace engine
