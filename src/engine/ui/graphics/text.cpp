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

Rect2 Text::Extent() const {
    const Rect2 lines = Lines().Bounds(Transform().Rect());
    const Vec2 reach = Abs(shadowOffset) + outlineWidth + shadowSoftness + Vec2(0, std::abs(bend.height));
    return Rect2::FromCorners(lines.Min() - reach, lines.Max() + reach);
}

void Text::Draw(Painter& painter, Color tint) const {
    if (!text.empty()) Lines().Draw(painter, Transform().Rect(), color * tint, *this);
}

void Text::LateUpdate() {
    const TextFormat& format = *this;
    if (text == _laidOutText && format == _laidOutFormat) return;
    _laidOutText = text;
    _laidOutFormat = format;
    RequestLayout();
}

}  // namespace engine
