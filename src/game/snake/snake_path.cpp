/*
 * Keeps a queue of points and the collision board in step: points join at the head, where their
 * segment may be stamped, and leave at either end, where it is wiped. Points before _tail are
 * already off the board and merely wait in the vector for their room to be reused. Indices given
 * to the methods count from _tail, as in Points().
 */
#include "game/snake/snake_path.h"

#include "game/board/collision_system.h"

namespace game {

void SnakePath::ResetPath(int snakeID) {
    // Has to run while the points and the old ID are still there, since the segments are taken off
    // under that ID.
    if (!IsEmpty()) DeletePoint(Points().size() - 1);
    _points.clear();
    _tail = 0;
    _snakeID = snakeID;
}

void SnakePath::AddPointToHead(Vec2 position, float scale, bool drawCollision) {
    float length = 0;
    if (!IsEmpty()) {
        const Vec2 previous = _points.back().Position;
        length = glm::distance(position, previous);
        if (length < scale * 0.5f) return;
        if (drawCollision) collisionSystem::current->DrawRectangle(position, previous, scale, _snakeID);
    }
    // Moving the path down only when a quarter of the room is won keeps the cost of a point constant.
    if (_points.size() == _points.capacity() && _tail > _points.size() / 4) {
        _points.erase(_points.begin(), _points.begin() + static_cast<std::ptrdiff_t>(std::exchange(_tail, 0)));
    }
    _points.push_back({position, scale, length});
}

void SnakePath::DeletePoint(std::size_t index) {
    // The end is fixed first, because _tail moves in the loop. Index 2 wipes two segments and
    // leaves that point as the oldest. The index must lie within Points().
    for (const std::size_t newTail = _tail + index; _tail < newTail; ++_tail) {
        const SnakePathPoint& newer = _points[_tail + 1];
        collisionSystem::current->SubtractRectangle(newer.Position, _points[_tail].Position, newer.Scale, _snakeID);
    }
}

void SnakePath::ClearSegment(std::size_t index) const {
    // The oldest point has no segment behind it.
    if (index == 0) return;
    const std::span<const SnakePathPoint> points = Points();
    collisionSystem::current->ClearRectangle(points[index].Position, points[index - 1].Position, points[index].Scale);
}

bool SnakePath::DeleteHead() {
    if (Points().size() < 2) return false;
    ClearSegment(Points().size() - 1);
    _points.pop_back();
    return true;
}

}  // namespace game
