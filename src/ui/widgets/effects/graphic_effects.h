#pragma once

#include <vector>

#include "engine/ui/graphics/text.h"

// Effects that code can switch and recolour. Each decorates the text or image on its own object while it is enabled; a
// look that never changes is simpler as attributes of that text or image.
namespace ui {

class ISmartEffect {
public:
    virtual ~ISmartEffect() = default;

    virtual Color EffectColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

/// A shadow behind a text, and the base of the outlines.
class ShadowEffect : public engine::Component {
public:
    void SetEffectColor(Color color);
    void SetEffectDistance(Vec2 distance);

protected:
    void OnEnable() override { Redraw(); }
    void OnDisable() override;

    void Redraw();
    /// 0 for a shadow.
    virtual float OutlineWidth() const { return 0; }
    /// The width of an outline that is spread along the axes only.
    float StraightReach() const { return std::max(std::abs(_effectDistance.x), std::abs(_effectDistance.y)); }

    Color _effectColor{0, 0, 0, 0.5f};
    Vec2 _effectDistance{1, -1};

private:
    void Erase();

    enum class Drawn { Nothing, Shadow, Outline };
    Drawn _drawn = Drawn::Nothing;

    DESCRIBE(ShadowEffect, (engine::Component), _effectColor, _effectDistance)
};

class OutlineEffect : public ShadowEffect {
    float OutlineWidth() const override { return StraightReach(); }

    DESCRIBE(OutlineEffect, (ShadowEffect))
};

// The renderer strokes a glyph's true contour, so these two techniques look like the plain one.
class ToJOutlineEffect : public OutlineEffect {
    DESCRIBE(ToJOutlineEffect, (OutlineEffect))
};
class BetterOutlineEffect : public OutlineEffect {
    DESCRIBE(BetterOutlineEffect, (OutlineEffect))
};

enum class ShadowStyle { Shadow = 1, Outline, Outline8, Shadow3 };
DESCRIBE_ENUM(ShadowStyle, Shadow, Outline, Outline8, Shadow3)

/// A shadow or an outline, by its style.
class UIShadow : public ShadowEffect {
public:
    ShadowStyle Style() const { return _style; }
    void SetStyle(ShadowStyle style);

private:
    float OutlineWidth() const override;

    ShadowStyle _style = ShadowStyle::Shadow;

    DESCRIBE(UIShadow, (ShadowEffect), _style)
};

class SmartShadowEffect : public ShadowEffect, public ISmartEffect {
public:
    Color EffectColor() const override { return _effectColor; }
    void SetColor(Color color) override { SetEffectColor(color); }

    DESCRIBE(SmartShadowEffect, (ShadowEffect))
};

/// A UIShadow that keeps to one style.
template <ShadowStyle PinnedStyle>
class SmartUIShadow : public UIShadow, public ISmartEffect {
public:
    void UpdateStyle() { SetStyle(PinnedStyle); }
    Color EffectColor() const override { return _effectColor; }
    void SetColor(Color color) override { SetEffectColor(color); }

private:
    void OnEnable() override { UpdateStyle(); }
};

class SmartUIShadow3 : public SmartUIShadow<ShadowStyle::Shadow3> {
    DESCRIBE(SmartUIShadow3, (UIShadow))
};
class SmartUIShadowOutline : public SmartUIShadow<ShadowStyle::Outline8> {
    DESCRIBE(SmartUIShadowOutline, (UIShadow))
};
class SmartOutlineEffect : public SmartUIShadowOutline {
    DESCRIBE(SmartOutlineEffect, (SmartUIShadowOutline))
};

/// Shades a text or an image from its first colour at the top to its last at the bottom. It has no one colour to set.
class SmartGradientEffect : public engine::Component, public ISmartEffect {
public:
    void SetColors(std::vector<Color> colors);
    Color EffectColor() const override { return Color::White; }
    void SetColor(Color) override {}

private:
    void OnEnable() override { Redraw(); }
    void OnDisable() override { Shade(Color::White, Color::White); }

    void Redraw();
    void Shade(Color top, Color bottom);

    std::vector<Color> _colors;

    DESCRIBE(SmartGradientEffect, (engine::Component), _colors)
};

/// Takes the colour out of an image.
class SmartGrayscaleEffect : public engine::Component {
public:
    void UpdateEffect() { SetGrey(IsActiveAndEnabled()); }

private:
    void OnEnable() override { SetGrey(true); }
    void OnDisable() override { SetGrey(false); }

    void SetGrey(bool isGrey);

    DESCRIBE(SmartGrayscaleEffect, (engine::Component))
};

/// Names the effects that make up one gradient text.
class GradientText : public engine::Component {
public:
    Ref<engine::Text> text;
    Ref<SmartGradientEffect> gradientColor;
    Ref<ShadowEffect> shadow;
    Ref<SmartGradientEffect> gradientShadow;

    DESCRIBE(GradientText, (engine::Component), text, gradientColor, shadow, gradientShadow)
};

}  // namespace ui
