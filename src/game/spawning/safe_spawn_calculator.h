#pragma once

#include "engine/scene/component.h"

namespace game {

struct GridCorner;

enum class SafeSpawnAlgorithm {
    RandomAllDirectionRaycast,
    EdgeRaycast,
    SpawnPoints,
    SafestPoint,
    BasicSubgrid,
    SafestSubgrid,
    BasicSubgridSafestPoint,
    SafestSubgridSafestPoint,
};
DESCRIBE_ENUM(SafeSpawnAlgorithm, RandomAllDirectionRaycast, EdgeRaycast, SpawnPoints, SafestPoint, BasicSubgrid,
              SafestSubgrid, BasicSubgridSafestPoint, SafestSubgridSafestPoint)

/// Finds where the player's snake can enter the arena without landing on another, in the way that the configuration
/// chooses. A search may visit much of the board, so it is for a spawn only.
class SafeSpawnCalculator : public engine::Component {
public:
    static inline Ref<SafeSpawnCalculator> Current;

    static constexpr int MinStartVector = 200;
    static constexpr int MaxStartVector = 800;

    static SafeSpawnAlgorithm SafeSpawnAlgorithmFromConfig();
    /// The configuration's search, unless the developers' spawn test is trying another.
    static SafeSpawnAlgorithm ActiveAlgorithm();
    /// Whether the last search gave up and took its fallback.
    static bool LastSearchFellBack() { return _fellBack; }

    Vec2 GetSafeSpawnPoint(int snakeID) const { return GetSafeSpawnPoint(ActiveAlgorithm(), snakeID); }
    Vec2 GetSafeSpawnPoint(SafeSpawnAlgorithm algorithm, int snakeID) const;
    /// The safest cell within that range of a point, or an ordinary spawn point when there is none.
    Vec2 GetSafestSpawnPointInGrid(int snakeID, Vec2 sourcePoint, int searchRange) const;

private:
    void Awake() override { Current = this; }

    static Vec2 GetRandomAllDirectionRaycastSpawnPoint(int snakeID);
    static Vec2 GetEdgeRaycastSpawnPoint(int snakeID);
    static Vec2 GetSpawnPoint(int snakeID);
    static Vec2 GetSafestSpawnPoint();
    static Vec2 GetBasicSubgridSpawnPoint();
    static Vec2 GetSafestSubgridSpawnPoint();
    static Vec2 GetBasicSubgridSafestSpawnPoint();
    static Vec2 GetSafestSubgridSafestSpawnPoint();
    static Vec2 SafestCellIn(const GridCorner& window);

    static inline bool _fellBack = false;

    DESCRIBE(SafeSpawnCalculator, (engine::Component))
};

}  // namespace game
