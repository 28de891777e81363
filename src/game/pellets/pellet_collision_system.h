#pragma once

#include <vector>

#include "game/pellets/pellet.h"

namespace game {

/// Sorts pellets into square buckets by where they are filed. Points outside its area belong to the nearest bucket.
class PointBucket {
public:
    static constexpr int BucketLength = 15;

    PointBucket() : PointBucket({0, 0}, {0, 0}) {}
    /// Each is the least and the most.
    PointBucket(Vec2i xBounds, Vec2i yBounds);

    void Add(Pellet& pellet);
    void Remove(Pellet& pellet);
    /// Appends whole buckets, so some pellets lie outside the square of that half-side.
    void Collect(Vec2 point, int radius, std::vector<PelletHandle>& found) const;

private:
    Vec2i BucketOf(Vec2i cell) const;
    std::vector<Pellet*>& BucketAt(Vec2 point);

    Vec2i _min;
    Vec2i _max;
    Vec2i _count;
    std::vector<std::vector<Pellet*>> _buckets;
};

/// Finds the pellets around a snake's head. Each snake's question is answered once in a fixed step, and asking again
/// gives that answer, in which some pellets may be gone by now. Callers filter by distance, and keep no answer.
class PelletCollisionSystem {
public:
    static constexpr int MAX_SNAKE_SCAN_DIST = 50;

    static void Init(Vec2i xBounds, Vec2i yBounds);
    static void AddPellet(Pellet& pellet);
    static void RemovePellet(Pellet& pellet);

    static const std::vector<PelletHandle>& GetAllPelletsForScanning(int snakeID, Vec2 headPosition);
    static const std::vector<PelletHandle>& GetAllPelletsForEating(int snakeID, Vec2 headPosition, float radius);
    /// Begins a fixed step.
    static void ClearCaches();
};

}  // namespace game
