#pragma once

#include <optional>

#include "engine/ui/layout/rect_transform.h"

namespace engine {

class Painter;

/// Something that a canvas draws in its object's rectangle, and that pointers can hit. An object has at most one.
class Graphic : public UiComponent {
public:
    Color color;
    /// Without this, pointers pass through it.
    bool hitTarget = true;
    /// How far outside its rectangle it is still hit, for things that are smaller than a fingertip.
    float hitMargin = 0;

    void SetColor(Color value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float alpha) { color.a = alpha; }

    Rect2 HitArea() const;
    /// What drawing may cover, in the object's space.
    virtual Rect2 Extent() const { return Transform().Rect(); }
    /// Where the extent grows from, for a graphic that knows it without the work that the whole extent takes: the
    /// extent holds `point`, and along each axis the share `below` of it lies below the point.
    struct Seed {
        Vec2 point;
        Vec2 below;
    };
    virtual std::optional<Seed> ExtentSeed() const { return std::nullopt; }
    /// The width or height that it asks of a layout.
    virtual float PreferredLength(Axis /*axis*/) const { return 0; }
    /// The painter is in the object's space, and `tint` multiplies all colours.
    virtual void Draw(Painter& painter, Color tint) const = 0;
    /// The part of its rectangle, in the object's space, whose every pixel drawing it so paints over, letting nothing
    /// behind show; empty for none.
    virtual Rect2 OpaqueArea(Color /*tint*/) const { return {}; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(Graphic, (UiComponent), color, hitTarget, hitMargin, SetColor, SetAlpha)
};

/// Catches pointers in its rectangle and draws nothing.
class HitZone : public Graphic {
public:
    void Draw(Painter&, Color) const override {}

    DESCRIBE(HitZone, (Graphic))
};

}  // namespace engine
