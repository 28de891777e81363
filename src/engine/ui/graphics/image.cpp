/*
 * Draws a sprite or a plain colour into the object's rectangle, and tells which part of that
 * rectangle the drawing surely covers. `Draw` and `OpaqueArea` build the same paint and choose the
 * sprite the same way, the override first, so a change to how one treats type, aspect or fill has
 * to be matched in the other. Partial fills go through `FilledPart`, which works in shares of a
 * unit square that `PartOf` maps onto the real area.
 */
#include "engine/ui/graphics/image.h"

#include "engine/render/painter.h"

namespace engine {
namespace {

// `part` is in shares of `area`: for an area from x = 10 that is 200 wide, shares 0.25 to 0.5 give
// x from 60 to 110.
Rect2 PartOf(const Rect2& area, const Rect2& part) {
    return Rect2::FromCorners(area.Min() + area.Size() * part.Min(), area.Min() + area.Size() * part.Max());
}

// Borders are stored as the two lower ends (x, y) and then the two upper ends (z, w), so `axis`
// and `axis + 2` are the two ends of one axis.
float BorderLength(const Sprite& sprite, Axis axis) {
    return sprite.Border()[axis] + sprite.Border()[axis + 2];
}

// The tighter axis sets the scale and the pivot shares out the rest: a 100 by 50 shape in a 200 by
// 200 area becomes 200 by 100, and a pivot of 0.5 leaves 50 below it.
Rect2 FitInside(const Rect2& area, Vec2 shape, Vec2 pivot) {
    const Vec2 size = shape * std::min(area.width / shape.x, area.height / shape.y);
    const Vec2 min = area.Min() + (area.Size() - size) * pivot;
    return Rect2::FromCorners(min, min + size);
}

}  // namespace

void Image::SetSprite(SpritePtr value) {
    sprite = std::move(value);
    RequestLayout();
}

void Image::SetNativeSize() {
    if (!sprite) return;
    Transform().SetLength(AxisX, sprite->Size().x);
    Transform().SetLength(AxisY, sprite->Size().y);
}

float Image::PreferredLength(Axis axis) const {
    if (!sprite) return 0;
    // A sliced sprite asks only for its borders, since its middle stretches to any length.
    return IsSliced(*sprite) ? BorderLength(*sprite, axis) * pixelScale : sprite->Size()[axis];
}

void Image::Draw(Painter& painter, Color tint) const {
    Rect2 area = Transform().Rect();
    // Written as a negation so that a fill amount that is not a number draws nothing either.
    if (area.width <= 0 || area.height <= 0 || !(fillAmount > 0)) return;
    const Paint paint = PaintFor(tint);
    const Sprite* shown = _overrideSprite ? _overrideSprite.get() : sprite.get();
    if (!shown) return painter.FillRect(PartOf(area, FilledPart(fillAmount)), paint);

    if (preserveAspect) area = FitInside(area, shown->Size(), Transform().Pivot());
    if (fillAmount < 1) {
        DrawFilled(painter, *shown, area, paint);
    } else if (type == ImageType::Tiled) {
        painter.DrawTiled(*shown, area, shown->Size() * pixelScale, paint);
    } else if (IsSliced(*shown)) {
        painter.DrawSliced(*shown, area, paint, pixelScale);
    } else {
        painter.DrawSprite(*shown, area, paint);
    }
}

// Errs towards too little: a translucent colour at either end of the gradient, additive paint or a
// partial fill gives an empty area.
Rect2 Image::OpaqueArea(Color tint) const {
    const Paint paint = PaintFor(tint);
    if (paint.additive || paint.color.a < 1 || (paint.bottomColor && paint.bottomColor->a < 1) || fillAmount < 1)
        return {};
    const Rect2 area = Transform().Rect();
    const Sprite* shown = _overrideSprite ? _overrideSprite.get() : sprite.get();
    if (!shown) return area;
    if (preserveAspect) return PartOf(FitInside(area, shown->Size(), Transform().Pivot()), shown->OpaqueMiddle());
    if (type == ImageType::Tiled) return shown->IsKnownOpaque() ? area : Rect2();
    if (!IsSliced(*shown)) return PartOf(area, shown->OpaqueMiddle());
    // Of the opaque part about the middle and the stretched middle, when that is opaque, the larger.
    const Rect2 opaque = Painter::SlicedPart(*shown, area, shown->OpaqueMiddle(), pixelScale);
    if (!shown->IsSlicedMiddleOpaque()) return opaque;
    const Vec4 border = shown->Border();
    const Vec2 size = shown->Size();
    const Rect2 middle = Painter::SlicedPart(
        *shown, area, Rect2::FromCorners(Vec2(border.x, border.y) / size, 1.f - Vec2(border.z, border.w) / size),
        pixelScale);
    return middle.width * middle.height > opaque.width * opaque.height ? middle : opaque;
}

Paint Image::PaintFor(Color tint) const {
    Paint paint{.color = color * tint * gradientTop, .additive = additive};
    if (gradientBottom != gradientTop) paint.bottomColor = color * tint * gradientBottom;
    if (greyscale) paint.look = SpriteLook::Grey;
    // Comes after grey, so a silhouette wins when both are set.
    if (silhouette) paint.look = SpriteLook::Silhouette;
    return paint;
}

bool Image::IsSliced(const Sprite& shown) const {
    return type == ImageType::Sliced && !preserveAspect && shown.Border() != Vec4(0);
}

void Image::DrawFilled(Painter& painter, const Sprite& shown, const Rect2& area, const Paint& paint) const {
    if (fillMethod == FillMethod::Clockwise || fillMethod == FillMethod::CounterClockwise) {
        // Angles grow counter-clockwise: a clockwise fill of 0.25 from 90 sweeps -90 degrees, from
        // the top to the right.
        const float fullSweep = fillMethod == FillMethod::Clockwise ? -360 : 360;
        painter.DrawArc(shown, area, fillStart, fullSweep * fillAmount, paint);
    } else if (IsSliced(shown)) {
        // Never shorter than its two ends, which would lose their shape.
        const Axis axis = fillMethod == FillMethod::FromLeft || fillMethod == FillMethod::FromRight ? AxisX : AxisY;
        // With two borders of 10 in a width of 100 this is 0.2, so a fill of 0.05 is still drawn
        // 20 wide. It may exceed 1 in a small rectangle, which `FilledPart` clamps.
        const float shortest = BorderLength(shown, axis) * pixelScale / area.Size()[axis];
        painter.DrawSliced(shown, PartOf(area, FilledPart(std::max(fillAmount, shortest))), paint, pixelScale);
    } else {
        painter.DrawPart(shown, area, FilledPart(fillAmount), paint);
    }
}

Rect2 Image::FilledPart(float amount) const {
    amount = Clamp01(amount);
    switch (fillMethod) {
        case FillMethod::FromRight: return {1 - amount, 0, amount, 1};
        case FillMethod::FromBottom: return {0, 0, 1, amount};
        case FillMethod::FromTop: return {0, 1 - amount, 1, amount};
        // Also taken by the radial methods when there is no sprite: the plain colour then fills
        // from the left.
        default: return {0, 0, amount, 1};
    }
}

}  // namespace engine
