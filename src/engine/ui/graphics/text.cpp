/*
 * Lays out and draws a text, refreshing the cached layout from the current members whenever
 * `Lines` is asked for it.
 */
#include "engine/ui/graphics/text.h"

#include "engine/text/markup.h"

namespace engine {

std::string Text::ShownText() const {
    return richText ? StripMarkup(text) : text;
}

const TextLayout& Text::Lines() const {
    _lines.Set(text, *this);
    return _lines;
}

Vec2 Text::Reach() const {
    return Abs(shadowOffset) + outlineWidth + shadowSoftness + Vec2(0, std::abs(bend.height));
}

Rect2 Text::Extent() const {
    const Rect2 lines = Lines().Bounds(Transform().Rect());
    const Vec2 reach = Reach();
    return Rect2::FromCorners(lines.Min() - reach, lines.Max() + reach);
}

std::optional<Graphic::Seed> Text::ExtentSeed() const {
    // Effects that reach inwards could shrink the extent off it.
    const Vec2 reach = Reach();
    if (reach.x < 0 || reach.y < 0) return std::nullopt;
    const Rect2 box = Transform().Rect();
    const Vec2 anchor = AnchorOf(alignment);
    return Seed{box.Min() + box.Size() * anchor, anchor};
}

void Text::Draw(Painter& painter, Color tint) const {
    if (!text.empty()) Lines().Draw(painter, Transform().Rect(), color * tint, *this);
}

// Members can be assigned directly, so changes are found by comparing with the last copy. The copy
// is updated before the request, which makes it one request per change. Effects are not compared:
// changing only them requests no layout.
void Text::LateUpdate() {
    const TextFormat& format = *this;
    if (text == _laidOutText && format == _laidOutFormat) return;
    _laidOutText = text;
    _laidOutFormat = format;
    RequestLayout();
}

}  // namespace engine
