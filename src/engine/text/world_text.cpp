/*
 * Lays out a text around its object's origin and draws it under that object's transform.
 */
#include "engine/text/world_text.h"

#include "engine/render/bounds.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

/// A box without size, to which the alignment pins the text.
constexpr Rect2 Origin;

}  // namespace

const TextLayout& WorldText::Layout() const {
    TextFormat format = *this;
    // These three fit a text to a box, and Origin has no size to fit to.
    format.wrap = format.truncate = format.bestFit = false;
    _layout.Set(text, format);
    return _layout;
}

Rect2 WorldText::WorldBounds() const {
    const Rect2 lines = Layout().Bounds(Origin);
    // Effects paint outside the lines, so the bounds grow by the same margin on opposite sides,
    // whichever way the shadow or bend goes.
    const Vec2 margin = Abs(shadowOffset) + outlineWidth + shadowSoftness + Vec2(0, std::abs(bend.height));
    return MappedBounds(Owner().LocalToWorld(), Rect2::FromCorners(lines.Min() - margin, lines.Max() + margin));
}

void WorldText::Draw(Painter& painter, const Affine& worldToScreen) const {
    painter.SetTransform(worldToScreen * Owner().LocalToWorld());
    Layout().Draw(painter, Origin, color, *this);
}

}  // namespace engine
