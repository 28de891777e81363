#pragma once

#include <memory>

#include "ui/widgets/effects/graphic_effects.h"

namespace ui {

enum class OutlineEffectAlgorithm { Default, ToJ, Better, Coffee };
DESCRIBE_ENUM(OutlineEffectAlgorithm, Default, ToJ, Better, Coffee)

enum class OutlineEffectStyle { Default, Thick };
DESCRIBE_ENUM(OutlineEffectStyle, Default, Thick)

/// One technique of drawing an outline. It owns the component that does the drawing.
class ICustomOutlineEffectDelegate {
public:
    virtual ~ICustomOutlineEffectDelegate() = default;

    virtual void OnDestroy() = 0;
    virtual void SetStyle(OutlineEffectStyle style) = 0;
    virtual void SetEffectDistance(Vec2 distance) = 0;
    virtual void SetEffectColor(Color color) = 0;
};

/// An outline whose technique can change without touching the text. After changing a setting, call its On...Changed.
class CustomOutlineEffect : public engine::Component {
public:
    OutlineEffectAlgorithm _algorithm = OutlineEffectAlgorithm::Default;
    /// Only the Coffee technique has styles.
    OutlineEffectStyle _style = OutlineEffectStyle::Default;
    Vec2 _effectDistance{1, -1};
    Color _effectColor{0, 0, 0, 0.5f};

    void InitEffect();
    void OnAlgorithmChanged();
    void OnStyleChanged();
    void OnEffectDistanceChanged();
    void OnEffectColorChanged();
    void DestroyCurrentEffect();

private:
    void Awake() override { InitEffect(); }
    void OnDestroy() override { DestroyCurrentEffect(); }

    std::unique_ptr<ICustomOutlineEffectDelegate> EffectForAlgorithm(OutlineEffectAlgorithm algorithm);

    std::unique_ptr<ICustomOutlineEffectDelegate> _effect;

    DESCRIBE(CustomOutlineEffect, (engine::Component), _algorithm, _style, _effectDistance, _effectColor)
};

}  // namespace ui
