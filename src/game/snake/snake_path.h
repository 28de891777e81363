#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace game {

struct SnakePathPoint {
    Vec2 Position{0};
    /// The half-width of the segment from here to the next older point.
    float Scale = 1;
    /// The length of that segment.
    float Length = 0;
};

/// The way that a snake's head has come, as far back as its tail. Each segment is stamped into the collision board for
/// as long as it is part of the path.
class SnakePath {
public:
    /// Oldest first: the last one is the head point. Good until the path next changes.
    std::span<const SnakePathPoint> Points() const { return std::span(_points).subspan(_tail); }
    bool IsEmpty() const { return _tail == _points.size(); }

    /// Takes the whole path off the board, and begins an empty one that stamps with that id.
    void ResetPath(int snakeID);
    /// Adds nothing within half of `scale` of the head point.
    void AddPointToHead(Vec2 position, float scale, bool drawCollision);
    /// Cuts off the points that are older than the one at `index`.
    void DeletePoint(std::size_t index);
    /// Wipes the segment behind the point at `index` from the board, and keeps it in the path.
    void ClearSegment(std::size_t index) const;
    /// Wipes the newest segment from the board and drops it. False when there is none.
    bool DeleteHead();

private:
    std::vector<SnakePathPoint> _points;
    /// The points before this one have been cut off, and their room is taken back once the vector is full.
    std::size_t _tail = 0;
    int _snakeID = 0;
};

}  // namespace game
