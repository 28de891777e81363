#pragma once

#include <cstddef>
#include <vector>

#include "engine/scene/component.h"

namespace game {

class SnakeController;

/// Which snake covers each unit cell of the arena. A cell holds a snake's prime id times the number of its stamps
/// there, so a snake can cross itself without hiding anyone else. A cell is foreign to a caller when it is neither
/// empty nor the caller's own.
class collisionSystem : public engine::Component {
public:
    static inline Ref<collisionSystem> current;

    static constexpr int resolution = 1000;
    static constexpr int WallHitId = -1;

    /// Whether a value of the board belongs to the snake with that id.
    static constexpr bool IDEquals(int worldID, int primeID) {
        if (primeID == 0) return worldID == 0;
        return primeID == -1 || worldID % primeID == 0;
    }
    static constexpr bool DidHitWall(int hitId) { return hitId == WallHitId; }
    static constexpr bool IsOnBoard(int x, int y) { return x >= 0 && x < resolution && y >= 0 && y < resolution; }

    /// The cell must be on the board.
    int At(int x, int y) const { return _board[Index(x, y)]; }
    /// All cells; [x, y] is at x * resolution + y.
    const std::vector<int>& board() const { return _board; }

    /// The first foreign cell between the two points: 0 when clear, -1 at the wall.
    int hitCheck(Vec2 from, Vec2 to, int id) const;
    int hitPointCheck(int x, int y, int id) const;
    /// Whether the cell stops the caller: the wall always does, a foreign cell unless the caller is invincible.
    bool castCheck(int x, int y, int id, bool isInvincible) const;
    /// The free distance along a direction, up to `maxDistance`.
    int Raycast(Vec2 start, Vec2 direction, int casterID, int maxDistance, bool isInvincible) const;
    /// The first cell that stops the caller on a square spiral of that side; (0, 0) when there is none.
    Vec2 RadialRaycast(Vec2 position, int casterID, int maxDistance, bool isInvincible) const;
    /// The distance to the arena's edge along a unit direction, up to `maxDistance`.
    static int IntersectWorldBounds(Vec2 start, Vec2 direction, int maxDistance);
    /// The squared distance along the first line to where it meets the second; 0 when they are parallel.
    static float LineIntersectionSqrDist(Vec2 start1, Vec2 direction1, Vec2 start2, Vec2 direction2);

    // Drawing and subtracting leave the cells of other snakes alone; clearing does not.
    void DrawLine(int ax, int ay, int bx, int by, int id);
    void SubtractLine(int ax, int ay, int bx, int by, int id);
    void ClearLine(int ax, int ay, int bx, int by);
    // The outline of a segment of half-width `size`: its two sides, and the cap at `p2`.
    void DrawRectangle(Vec2 p1, Vec2 p2, float size, int id);
    void SubtractRectangle(Vec2 p1, Vec2 p2, float size, int id);
    void ClearRectangle(Vec2 p1, Vec2 p2, float size);

    /// Empties the cells that hold exactly that value.
    void clearID(int id);
    void clearAll();

private:
    static std::size_t Index(int x, int y) { return static_cast<std::size_t>(x * resolution + y); }

    void Awake() override;

    std::vector<int> _board;

    DESCRIBE(collisionSystem, (engine::Component))
};

/// Rays from a snake's head.
class CollisionHelper {
public:
    /// `target` is a direction of any length. Other snakes count even for an invincible one.
    static int GetAvailableDistance(const SnakeController& snake, Vec2 target, int maxDistance);
    /// An invincible snake sees only the wall.
    static int GetRaycastDistance(const SnakeController& snake, Vec2 targetDirection, int maxDistance);
};

}  // namespace game
