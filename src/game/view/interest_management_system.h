#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/view/tile_based_interest_manager.h"

namespace game {

/// Passes a change on to the snake or pellet, if that still exists.
class InterestProcessor final : public IInterestProcessor {
public:
    void ProcessAddedInterestedPlayers(InterestedPlayerSet added, InterestObject& interestObject) override;
    void ProcessRemovedInterestedPlayers(InterestedPlayerSet removed, InterestObject& interestObject) override;
};

/// The arena's view culling. It serves the requests of InterestManagementSystemEvents, and once a frame, after all
/// movement, tells the snakes and pellets that have come into view or left it.
class InterestManagementSystem : public engine::Component {
public:
    /// Before anything registers.
    static constexpr int ExecutionOrder = -900;

private:
    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    float _worldWidth = 64;
    float _worldHeight = 64;
    int _tilesCount = 4096;
    InterestProcessor _interestProcessor;
    std::optional<TileBasedInterestManager> _interestManager;

    DESCRIBE(InterestManagementSystem, (engine::Component), _worldWidth, _worldHeight, _tilesCount)
};

}  // namespace game
