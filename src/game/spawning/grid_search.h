#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/base/math.h"

namespace game {

/// A window of the arena, by its low and its high corner.
struct GridCorner {
    Vec2 Left{0};
    Vec2 Right{0};

    /// The square of that half-side around a point's cell, cut to the bounds.
    static GridCorner Around(Vec2 centerPoint, int range, Vec2i least, Vec2i most);
    std::string ToString() const;
};

/// A view of whole numbers, column after column.
struct IntGrid {
    std::span<const int> cells;
    Vec2i size{0};

    int At(Vec2i cell) const { return cells[static_cast<std::size_t>(cell.x * size.y + cell.y)]; }
};

/// Finds the free cell that is the most steps away from every occupied one, which is one above 0.
class BreadthFirstSearch {
public:
    /// Within a window whose `end` is excluded, measured from the occupied cells of the window and of a `margin` around
    /// it. None when the window has no free cell; its first cell when all of that is free.
    static std::optional<Vec2i> GetFarthestPoint(const IntGrid& grid, Vec2i start, Vec2i end, int margin = 0);
    static std::optional<Vec2i> GetFarthestPoint(const IntGrid& grid) {
        return GetFarthestPoint(grid, {0, 0}, grid.size);
    }
};

}  // namespace game
