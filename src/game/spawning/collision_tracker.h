#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/spawning/grid_search.h"

namespace app {
struct ConfigUpdatedEvent;
}

namespace game {

/// Scores the squares of a coarse grid over the middle of the arena by their traffic: up for a head, down for a tail.
/// It runs only while the configured spawn search needs it.
class CollisionTracker : public engine::Component {
public:
    static inline Ref<CollisionTracker> Current;

    static constexpr int GridMargin = 200;
    static constexpr int DefaultDivisionSize = 50;

    /// Seconds.
    float RefreshTime = 0;
    /// The side of a square.
    int GridDivisionSize = DefaultDivisionSize;
    bool Paused = true;

    // Both start the scores from nothing; the first takes the configuration's values.
    void Setup();
    void Setup(float refreshTime, int gridDivisionSize);

    void RefreshSubGrids();
    void IncreaseSubGridScore(Vec2 position);
    void DecreaseSubgridScore(Vec2 position);

    GridCorner GetLeastOccupiedGrid() const;
    /// The square that is farthest from all with a score.
    GridCorner GetSafestGrid() const;

private:
    void Awake() override { Current = this; }
    void OnEnable() override;
    void OnDisable() override;
    void Start() override { Setup(); }
    void Update() override;
    void OnConfigUpdated(const app::ConfigUpdatedEvent&) { Setup(); }

    /// Null outside the grid.
    int* ScoreAt(Vec2 position);
    GridCorner CalculatedCornerFromCoordinate(Vec2i square) const;

    std::vector<int> _subGridScores;
    int _subGridsPerSide = 0;
    float RefreshTimeCooldown = 0;

    DESCRIBE(CollisionTracker, (engine::Component))
};

}  // namespace game
