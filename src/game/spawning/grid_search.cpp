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
        window.Left[axis] = static_cast<float>(std::max(engine::SaturatingSubtract(center, range), least[axis]));
        window.Right[axis] = static_cast<float>(std::min(engine::SaturatingAdd(center, range), most[axis]));
    }
    return window;
}

std::string GridCorner::ToString() const {
    return fmt::format("Left: {}, {}: Right: {}, {}", Left.x, Left.y, Right.x, Right.y);
}

std::optional<Vec2i> BreadthFirstSearch::GetFarthestPoint(const IntGrid& grid, Vec2i start, Vec2i end) {
    start = glm::clamp(start, Vec2i(0), grid.size);
    const Vec2i size = glm::clamp(end, Vec2i(0), grid.size) - start;
    if (size.x <= 0 || size.y <= 0) return std::nullopt;

    std::vector<std::uint8_t> isReached(static_cast<std::size_t>(size.x * size.y));
    std::vector<Vec2i> queue;
    queue.reserve(isReached.size());
    const auto reach = [&](int x, int y) {
        if (x < 0 || x >= size.x || y < 0 || y >= size.y) return;
        if (!std::exchange(isReached[static_cast<std::size_t>(x * size.y + y)], true)) queue.emplace_back(x, y);
    };

    for (int x = 0; x < size.x; ++x) {
        for (int y = 0; y < size.y; ++y) {
            if (grid.At({start.x + x, start.y + y}) > 0) reach(x, y);
        }
    }
    if (queue.empty()) return start;
    if (queue.size() == isReached.size()) return std::nullopt;

    for (std::size_t next = 0; next < queue.size(); ++next) {
        const Vec2i cell = queue[next];
        reach(cell.x, cell.y + 1);
        reach(cell.x + 1, cell.y);
        reach(cell.x, cell.y - 1);
        reach(cell.x - 1, cell.y);
    }
    return start + queue.back();
}

}  // namespace game
