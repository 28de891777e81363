#include "engine/render/hidden_areas.h"

namespace engine {

void HiddenAreas::Set(std::span<const Rect2> areas, const Affine& screenToPixels) {
    _areas.clear();
    for (const Rect2& area : areas) {
        const Vec2 a = screenToPixels.Point(area.Min());
        const Vec2 b = screenToPixels.Point(area.Max());
        const Rect2 pixels = Rect2::FromCorners(glm::min(a, b), glm::max(a, b));
        if (pixels.width > 0 && pixels.height > 0) _areas.push_back(pixels);
    }
}

bool HiddenAreas::Hides(const Rect2& bounds) const {
    return std::ranges::any_of(_areas, [&](const Rect2& area) {
        return area.x <= bounds.x && area.y <= bounds.y && area.Max().x >= bounds.Max().x &&
               area.Max().y >= bounds.Max().y;
    });
}

void HiddenAreas::UnhiddenParts(const Quad& pixels, std::vector<Part>& parts) const {
    parts.clear();
    AddUnhiddenParts(pixels, {Vec2(0), Vec2(1)}, 0, parts);
}

void HiddenAreas::AddUnhiddenParts(const Quad& pixels, Part part, std::size_t firstArea,
                                   std::vector<Part>& parts) const {
    const Vec2 size(pixels.across.x, pixels.up.y);
    const auto [from, to] = part;
    for (std::size_t i = firstArea; i < _areas.size(); ++i) {
        // The hidden area in shares of the quad, which may run right to left or top to bottom.
        const Vec2 a = (_areas[i].Min() - pixels.corner) / size;
        const Vec2 b = (_areas[i].Max() - pixels.corner) / size;
        const Vec2 low = glm::max(glm::min(a, b), from);
        const Vec2 high = glm::min(glm::max(a, b), to);
        if (!(low.x < high.x && low.y < high.y)) continue;
        // What lies below the hidden area, above it, and to its two sides, each against the areas after it.
        if (from.y < low.y) AddUnhiddenParts(pixels, {from, {to.x, low.y}}, i + 1, parts);
        if (high.y < to.y) AddUnhiddenParts(pixels, {{from.x, high.y}, to}, i + 1, parts);
        if (from.x < low.x) AddUnhiddenParts(pixels, {{from.x, low.y}, {low.x, high.y}}, i + 1, parts);
        if (high.x < to.x) AddUnhiddenParts(pixels, {{high.x, low.y}, {to.x, high.y}}, i + 1, parts);
        return;
    }
    parts.push_back(part);
}

}  // namespace engine
