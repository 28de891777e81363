/*
 * Applies shadows, outlines, gradients and greyscale by writing fields of the text or image on the
 * same object. The shadow effects erase what they drew before they draw again, and remember
 * whether it was a shadow or an outline. Subclasses choose between the two through OutlineWidth.
 */
#include "ui/widgets/effects/graphic_effects.h"

#include "engine/ui/graphics/image.h"

namespace ui {

void ShadowEffect::SetEffectColor(Color color) {
    _effectColor = color;
    Redraw();
}

void ShadowEffect::SetEffectDistance(Vec2 distance) {
    _effectDistance = distance;
    Redraw();
}

void ShadowEffect::OnDisable() {
    Erase();
}

void ShadowEffect::Redraw() {
    // A change of style can switch from outline to shadow, and the old one would stay visible
    // beside the new. A disabled effect stops after erasing.
    Erase();
    auto* text = Owner().GetComponent<engine::Text>();
    if (!text || !IsActiveAndEnabled()) return;

    if (const float width = OutlineWidth(); width > 0) {
        text->outlineWidth = width;
        text->outlineColor = _effectColor;
        _drawn = Drawn::Outline;
    } else {
        text->shadowOffset = _effectDistance;
        text->shadowColor = _effectColor;
        _drawn = Drawn::Shadow;
    }
}

void ShadowEffect::Erase() {
    // Only the kind that this effect drew is cleared, so an outline set by something else survives
    // the erasing of a shadow.
    const Drawn drawn = std::exchange(_drawn, Drawn::Nothing);
    auto* text = Owner().GetComponent<engine::Text>();
    if (text && drawn == Drawn::Outline) text->outlineWidth = 0;
    if (text && drawn == Drawn::Shadow) text->shadowOffset = Vec2(0);
}

void UIShadow::SetStyle(ShadowStyle style) {
    _style = style;
    Redraw();
}

float UIShadow::OutlineWidth() const {
    // A distance of (3, -4) gives a width of 5.
    if (_style == ShadowStyle::Outline8) return glm::length(_effectDistance);
    // Zero makes Redraw fall back to a plain shadow.
    return _style == ShadowStyle::Outline ? StraightReach() : 0;
}

void SmartGradientEffect::SetColors(std::vector<Color> colors) {
    _colors = std::move(colors);
    Redraw();
}

void SmartGradientEffect::Redraw() {
    // Only the two ends of the list count: three colours lose the middle one, and a single colour
    // fills both ends.
    if (IsActiveAndEnabled() && !_colors.empty()) Shade(_colors.front(), _colors.back());
}

void SmartGradientEffect::Shade(Color top, Color bottom) {
    // The generic parameter lets one body serve both component types, and a type that the object
    // lacks is skipped.
    const auto shade = [&](auto* graphic) {
        if (!graphic) return;
        graphic->gradientTop = top;
        graphic->gradientBottom = bottom;
    };
    shade(Owner().GetComponent<engine::Text>());
    shade(Owner().GetComponent<engine::Image>());
}

void SmartGrayscaleEffect::SetGrey(bool isGrey) {
    if (auto* image = Owner().GetComponent<engine::Image>()) image->greyscale = isGrey;
}

}  // namespace ui
