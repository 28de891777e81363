/*
 * Marks the cells that rectangles touch and turns equal marks back into a few larger rectangles.
 * Reset sets the bounds and clears the marks, so it comes before Mark and AddAreas.
 */
#include "engine/render/cell_grid.h"

#include "engine/render/drawn_picture.h"

namespace engine {

void CellGrid::Reset(const Rect2& bounds) {
    _bounds = bounds;
    _cells = glm::max(Vec2i(glm::ceil(bounds.Size() / Cell)), 0);
    _marks.assign(static_cast<std::size_t>(_cells.x) * _cells.y, 0);
}

void CellGrid::Mark(const Rect2& area, std::uint8_t mark) {
    const Vec2 origin = _bounds.Min();
    // Rounds outwards, so a cell touched in part is marked whole. Clamping leaves an area outside
    // the bounds with no cells.
    const Vec2i from = glm::clamp(Vec2i(glm::floor((area.Min() - origin) / Cell)), Vec2i(0), _cells);
    const Vec2i to = glm::clamp(Vec2i(glm::ceil((area.Max() - origin) / Cell)), Vec2i(0), _cells);
    for (int y = from.y; y < to.y; ++y) std::fill_n(Row(y) + from.x, to.x - from.x, mark);
}

void CellGrid::AddAreas(std::uint8_t mark, std::vector<Rect2>& areas) {
    // Row by row, each run of marked cells is an area, which grows down while the rows below have the same run.
    const Vec2 origin = _bounds.Min();
    // Spans of an earlier call index other areas and must not be grown.
    _lastSpans.clear();
    for (int y = 0; y < _cells.y; ++y) {
        _spans.clear();
        const std::uint8_t* row = Row(y);
        for (int x = 0; x < _cells.x;) {
            if (row[x] != mark) {
                ++x;
                continue;
            }
            const int first = x;
            while (x < _cells.x && row[x] == mark) ++x;
            // The last cells may reach past the bounds, so the area is cut to them.
            const Rect2 area = RectOverlap(
                Rect2::FromCorners(origin + Vec2(first, y) * Cell, origin + Vec2(x, y + 1) * Cell), _bounds);
            // Both ends must match: cells 2 to 5 in two rows make one area, but 2 to 6 below them
            // starts another.
            const auto above = std::ranges::find_if(
                _lastSpans, [&](const Span& span) { return span.first == first && span.end == x; });
            if (above != _lastSpans.end()) {
                Rect2& grown = areas[above->area];
                grown = Rect2::FromCorners(grown.Min(), area.Max());
                _spans.push_back(*above);
            } else {
                _spans.push_back({first, x, areas.size()});
                areas.push_back(area);
            }
        }
        std::swap(_spans, _lastSpans);
    }
}

}  // namespace engine
