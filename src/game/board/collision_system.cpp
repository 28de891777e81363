/*
 * Keeps the arena as a grid of integers, stamps snakes onto it and answers how far a snake can
 * move freely. Stamps are lines or segment outlines, and drawing, subtracting and clearing share
 * one walk, so equal arguments visit equal cells. The queries step through cells along a line or a
 * spiral until something foreign or the wall stops them. Awake has to run before any of this,
 * since it sizes the board and publishes the instance that CollisionHelper uses.
 */
#include "game/board/collision_system.h"

#include <array>
#include <cstdint>
#include <limits>

#include "core/foundation/raster.h"
#include "engine/base/saturating.h"
#include "game/boosts/snake_boost_controller.h"
#include "game/snake/snake_controller.h"

namespace game {
namespace {

constexpr int Side = collisionSystem::resolution;

const core::LineDrawer BoardWalker = core::LineDrawer::WithBounds(0, 0, Side, Side);

Vec2i TruncatedCell(Vec2 point) {
    return {engine::SaturatingCast(point.x), engine::SaturatingCast(point.y)};
}

Vec2i RoundedCell(Vec2 point) {
    return TruncatedCell(point + 0.5f);
}

// For id 3 a cell of 6 is its own and a cell of 5 is foreign. An id of 0 makes every occupied cell
// foreign, and an id of -1 makes none foreign.
bool IsForeign(int value, int id) {
    return value != 0 && !collisionSystem::IDEquals(value, id);
}

// Works on a copy of the shared walker, which stays unprepared. The index is not checked here, so
// the walk depends on the walker's bounds to stay on the board.
template <class Change>
void ChangeLine(std::vector<int>& board, int ax, int ay, int bx, int by, Change change) {
    core::LineDrawer walker = BoardWalker;
    walker.Prepare(ax, ay, bx, by);
    while (walker.MoveNext()) change(board[walker.Current().x * Side + walker.Current().y]);
}

// Joins four corners with three edges, leaving the end at p1 open. From (10, 10) to (20, 10) with
// size 2 the path is (10, 12), (20, 12), (20, 8), (10, 8). The half-width is at least one cell, so
// even a thin segment keeps its two sides apart.
template <class Line>
void ForEachOutlineEdge(Vec2 p1, Vec2 p2, float size, Line line) {
    const Vec2 along = engine::Normalized(p2 - p1);
    const auto halfWidth = static_cast<float>(std::max(1, engine::SaturatingCast(size + 0.5f)));
    const Vec2 side = Vec2(along.y, -along.x) * halfWidth;
    const std::array corners{RoundedCell(p1 - side), RoundedCell(p2 - side), RoundedCell(p2 + side),
                             RoundedCell(p1 + side)};
    for (std::size_t i = 1; i < corners.size(); ++i) {
        line(corners[i - 1].x, corners[i - 1].y, corners[i].x, corners[i].y);
    }
}

}  // namespace

void collisionSystem::Awake() {
    current = this;
    clearAll();
}

int collisionSystem::hitPointCheck(int x, int y, int id) const {
    if (!IsOnBoard(x, y)) return WallHitId;
    const int value = At(x, y);
    return IsForeign(value, id) ? value : 0;
}

// A Bresenham walk that tests both end cells. From (0, 0) to (3, 1) it visits (0, 0), (1, 0), (2,
// 1) and (3, 1). Leaving the board ends it with the wall's id, so a far end point cannot make it
// long.
int collisionSystem::hitCheck(Vec2 from, Vec2 to, int id) const {
    Vec2i cell = RoundedCell(from);
    const Vec2i end = RoundedCell(to);
    // Saturated cells can lie almost the whole range of int apart on either side of zero, so the
    // differences need 64 bits.
    const std::int64_t dx = std::abs(std::int64_t{end.x} - cell.x);
    const std::int64_t dy = -std::abs(std::int64_t{end.y} - cell.y);
    const Vec2i step(end.x > cell.x ? 1 : -1, end.y > cell.y ? 1 : -1);
    std::int64_t error = dx + dy;
    while (true) {
        if (const int hit = hitPointCheck(cell.x, cell.y, id)) return hit;
        const std::int64_t twiceError = 2 * error;
        if (twiceError >= dy) {
            if (cell.x == end.x) return 0;
            error += dy;
            cell.x += step.x;
        }
        if (twiceError <= dx) {
            if (cell.y == end.y) return 0;
            error += dx;
            cell.y += step.y;
        }
    }
}

bool collisionSystem::castCheck(int x, int y, int id, bool isInvincible) const {
    return !IsOnBoard(x, y) || (!isInvincible && IsForeign(At(x, y), id));
}

int collisionSystem::Raycast(Vec2 start, Vec2 direction, int casterID, int maxDistance, bool isInvincible) const {
    // Only the wall can stop an invincible caster, so its distance is calculated instead of
    // walked.
    if (isInvincible) return IntersectWorldBounds(start, direction, maxDistance);
    core::LineDrawer walker = BoardWalker;
    walker.Prepare(start, direction, static_cast<float>(maxDistance) + 0.5f);
    while (walker.MoveNext()) {
        if (IsForeign(At(walker.Current().x, walker.Current().y), casterID)) break;
    }
    return engine::SaturatingCast(walker.EuclideanDistance());
}

// Starts on the caller's own cell and turns a quarter after each leg. The legs grow by one after
// every second one, and the last length gets a third leg: a maxDistance of 3 gives legs of 1, 1,
// 2, 2 and 2. When the wall stops the search, the cell returned lies off the board.
Vec2 collisionSystem::RadialRaycast(Vec2 position, int casterID, int maxDistance, bool isInvincible) const {
    Vec2i cell = TruncatedCell(position);
    Vec2i step(0, 1);
    for (int length = 1; length < maxDistance; ++length) {
        const int legs = length == maxDistance - 1 ? 3 : 2;
        for (int leg = 0; leg < legs; ++leg) {
            for (int i = 0; i < length; ++i, cell += step) {
                if (castCheck(cell.x, cell.y, casterID, isInvincible)) return Vec2(cell);
            }
            step = {step.y, -step.x};
        }
    }
    return Vec2(0);
}

int collisionSystem::IntersectWorldBounds(Vec2 start, Vec2 direction, int maxDistance) {
    float nearest = std::numeric_limits<float>::infinity();
    const auto meet = [&](Vec2 point, Vec2 edge) {
        nearest = std::min(nearest, LineIntersectionSqrDist(start, direction, point, edge));
    };
    // Only the edges ahead are tried. An axis without movement is skipped because its edge would
    // be parallel, and the 0 returned for that would pass for a wall at the start. From (990, 500)
    // along (1, 0) the edge is 10 away, so a maxDistance of 30 gives 10 and one of 5 gives 5.
    if (direction.x != 0) meet({direction.x < 0 ? 0 : Side, 0}, {0, 1});
    if (direction.y != 0) meet({0, direction.y < 0 ? 0 : Side}, {1, 0});
    const auto limit = static_cast<float>(maxDistance);
    return nearest > limit * limit ? maxDistance : engine::SaturatingCast(std::sqrt(nearest));
}

// Squaring drops the sign, so a crossing behind the start counts like one ahead. Callers have to
// choose lines that lie ahead.
float collisionSystem::LineIntersectionSqrDist(Vec2 start1, Vec2 direction1, Vec2 start2, Vec2 direction2) {
    const float cross = engine::Cross(direction2, direction1);
    if (std::abs(cross) <= std::numeric_limits<float>::denorm_min()) return 0;
    return engine::SquaredLength(direction1 * (engine::Cross(direction2, start2 - start1) / cross));
}

// For id 7 an empty cell becomes 7 and a second stamp makes it 14. SubtractLine then takes it back
// to 7 and to 0, so the cell stays taken until the last stamp is gone.
void collisionSystem::DrawLine(int ax, int ay, int bx, int by, int id) {
    ChangeLine(_board, ax, ay, bx, by, [id](int& cell) {
        // A cell that can count no higher stays a multiple of the id.
        if (!IsForeign(cell, id) && cell <= engine::SaturatingSubtract(std::numeric_limits<int>::max(), id)) cell += id;
    });
}

void collisionSystem::SubtractLine(int ax, int ay, int bx, int by, int id) {
    ChangeLine(_board, ax, ay, bx, by, [id](int& cell) {
        if (cell != 0 && IDEquals(cell, id)) cell -= id;
    });
}

void collisionSystem::ClearLine(int ax, int ay, int bx, int by) {
    ChangeLine(_board, ax, ay, bx, by, [](int& cell) { cell = 0; });
}

void collisionSystem::DrawRectangle(Vec2 p1, Vec2 p2, float size, int id) {
    ForEachOutlineEdge(p1, p2, size, [&](auto... ends) { DrawLine(ends..., id); });
}

void collisionSystem::SubtractRectangle(Vec2 p1, Vec2 p2, float size, int id) {
    ForEachOutlineEdge(p1, p2, size, [&](auto... ends) { SubtractLine(ends..., id); });
}

void collisionSystem::ClearRectangle(Vec2 p1, Vec2 p2, float size) {
    ForEachOutlineEdge(p1, p2, size, [&](auto... ends) { ClearLine(ends...); });
}

void collisionSystem::clearID(int id) {
    std::ranges::replace(_board, id, 0);
}

void collisionSystem::clearAll() {
    _board.assign(std::size_t{Side} * Side, 0);
}

int CollisionHelper::GetAvailableDistance(const SnakeController& snake, Vec2 target, int maxDistance) {
    return collisionSystem::current->Raycast(snake.HeadPosition(), engine::Normalized(target), snake.SnakeID,
                                             maxDistance, false);
}

// The direction is passed on as it is and should have length one, which the calculation for an
// invincible snake relies on. A snake without a boost component counts as not invincible.
int CollisionHelper::GetRaycastDistance(const SnakeController& snake, Vec2 targetDirection, int maxDistance) {
    const bool isInvincible = snake.Boost && snake.Boost->InvincibilityEnabled();
    return collisionSystem::current->Raycast(snake.HeadPosition(), targetDirection, snake.SnakeID, maxDistance,
                                             isInvincible);
}

}  // namespace game
