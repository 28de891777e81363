/*
 * Draws a sprite as one quad or, when it is cut, tiled or given a size, as a shape. Draw and
 * DrawIfSeen both need a sprite and hand its placement and local area to DrawPlaced, which picks
 * the route and sets the painter's transform to match. DrawIfSeen first drops what lies outside
 * the view.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/bounds.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr float Top = 90;

/// A sprite cut, tiled or stretched, in its object's coordinates.
void DrawShape(const SpriteRenderer& renderer, const Rect2& area, Painter& painter, const Paint& paint) {
    const Sprite& sprite = *renderer.sprite;
    if (renderer.hiddenArc > 0) {
        // The cut wins over tiling when both are set. The sweep is negative to run clockwise:
        // hiding 90 degrees gives -270, and from 360 up it is held at 0.
        painter.DrawArc(sprite, area, Top, std::min(renderer.hiddenArc - 360, 0.f), paint);
    } else if (renderer.tiling != Vec2(1)) {
        painter.DrawTiled(sprite, area, area.Size() / renderer.tiling, paint);
    } else {
        painter.DrawSliced(sprite, area, paint, 1 / sprite.PixelsPerUnit());
    }
}

}  // namespace

Rect2 SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    if (size == Vec2(0)) return sprite->Bounds();
    // The pivot lands on the origin: a size of (2, 4) with pivot (0.5, 0) spans (-1, 0) to (1, 4).
    return Rect2::FromCorners(-sprite->Pivot() * size, (1.f - sprite->Pivot()) * size);
}

Rect2 SpriteRenderer::WorldBounds() const {
    return MappedBounds(Placement(), LocalBounds());
}

Affine SpriteRenderer::Placement() const {
    Affine placement = Owner().LocalToWorld();
    // Only the axis is negated, not the position, so the sprite mirrors about its pivot.
    if (flipX) placement.x = -placement.x;
    if (flipY) placement.y = -placement.y;
    return placement;
}

void SpriteRenderer::Draw(Painter& painter, const Affine& worldToScreen) const {
    if (sprite) DrawPlaced(painter, worldToScreen, Placement(), LocalBounds());
}

void SpriteRenderer::DrawIfSeen(const Rect2& view, Painter& painter, const Affine& worldToScreen) const {
    if (!sprite) return;
    const Affine placement = Placement();
    const Rect2 area = LocalBounds();
    if (view.Overlaps(MappedBounds(placement, area))) DrawPlaced(painter, worldToScreen, placement, area);
}

// A whole sprite, by far the most common kind, is drawn in world coordinates: the painter's transform then stays the
// camera's from one sprite to the next.
void SpriteRenderer::DrawPlaced(Painter& painter, const Affine& worldToScreen, const Affine& placement,
                                const Rect2& area) const {
    if (hiddenArc <= 0 && tiling == Vec2(1) && size == Vec2(0)) {
        painter.SetTransform(worldToScreen);
        painter.DrawSprite(*sprite, Quad::Of(placement, area), {color, additive});
    } else {
        painter.SetTransform(worldToScreen * placement);
        DrawShape(*this, area, painter, {color, additive});
    }
}

}  // namespace engine
