/*
 * Cuts square windows out of the arena and finds, inside a window, the free cell with the most
 * room around it. The search floods outwards from all occupied cells at once, so cells join the
 * queue in order of their distance in steps, and the last window cell to be reached is the answer.
 * It works in coordinates relative to the searched area and adds the origin back at the end.
 */
#include "game/spawning/grid_search.h"

#include <cstdint>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/base/saturating.h"

namespace game {

GridCorner GridCorner::Around(Vec2 centerPoint, int range, Vec2i least, Vec2i most) {
    GridCorner window;
    for (const int axis : {0, 1}) {
        const int center = engine::SaturatingCast(centerPoint[axis]);
        // Saturating sums keep a huge range from wrapping round. With bounds of 200 and 800, a
        // centre of 250 and a range of 100 give 200 to 350.
        window.Left[axis] = static_cast<float>(std::max(engine::SaturatingSubtract(center, range), least[axis]));
        window.Right[axis] = static_cast<float>(std::min(engine::SaturatingAdd(center, range), most[axis]));
    }
    return window;
}

std::string GridCorner::ToString() const {
    return fmt::format("Left: {}, {}: Right: {}, {}", Left.x, Left.y, Right.x, Right.y);
}

std::optional<Vec2i> BreadthFirstSearch::GetFarthestPoint(const IntGrid& grid, Vec2i start, Vec2i end, int margin) {
    start = glm::clamp(start, Vec2i(0), grid.size);
    end = glm::clamp(end, Vec2i(0), grid.size);
    if (end.x <= start.x || end.y <= start.y) return std::nullopt;

    // The search runs over the window and its surroundings, so that a snake just outside the window keeps the answer
    // away from the window's edge; only a cell of the window can be the answer.
    const Vec2i origin = glm::clamp(start - margin, Vec2i(0), grid.size);
    const Vec2i size = glm::clamp(end + margin, Vec2i(0), grid.size) - origin;
    const auto isInWindow = [&](Vec2i cell) {
        const Vec2i place = origin + cell;
        return place.x >= start.x && place.x < end.x && place.y >= start.y && place.y < end.y;
    };

    std::vector<std::uint8_t> isReached(static_cast<std::size_t>(size.x * size.y));
    std::vector<Vec2i> queue;
    queue.reserve(isReached.size());
    std::optional<Vec2i> farthest;
    const auto reach = [&](int x, int y) {
        if (x < 0 || x >= size.x || y < 0 || y >= size.y) return false;
        if (std::exchange(isReached[static_cast<std::size_t>(x * size.y + y)], true)) return false;
        queue.emplace_back(x, y);
        return true;
    };
    const auto step = [&](int x, int y) {
        // A later cell is never nearer than an earlier one, so overwriting keeps the farthest;
        // among equals the last one reached wins.
        if (reach(x, y) && isInWindow({x, y})) farthest = Vec2i(x, y);
    };

    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            if (grid.At({origin.x + x, origin.y + y}) > 0) reach(x, y);
        }
    }
    if (queue.empty()) return start;

    for (std::size_t next = 0; next < queue.size(); ++next) {
        const Vec2i cell = queue[next];
        step(cell.x, cell.y + 1);
        step(cell.x + 1, cell.y);
        step(cell.x, cell.y - 1);
        step(cell.x - 1, cell.y);
    }
    // Occupied cells enter through reach and not through step, so a window that is wholly occupied
    // ends here without an answer.
    if (!farthest) return std::nullopt;
    return origin + *farthest;
}

}  // namespace game
