#pragma once

#include <memory>
#include <vector>

#include "game/view/interest_management.h"

namespace game {

/// A grid of tiles over the world, in which a viewer sees every object that it shares a tile with. Moving within the
/// same tiles is free. What lies outside the world counts as in the border tiles.
class TileBasedInterestManager {
public:
    using ObjectPtr = std::shared_ptr<InterestObject>;

    /// The world's lower corner is the origin. Throws std::out_of_range unless `tilesCount` is a power of four.
    TileBasedInterestManager(IInterestProcessor& interestProcessor, float worldWidth, float worldHeight,
                             int tilesCount);
    TileBasedInterestManager(const TileBasedInterestManager&) = delete;

    void AddInterestObject(const ObjectPtr& object, const engine::Box3& area) { UpdateInterestObject(object, area); }
    void UpdateInterestObject(const ObjectPtr& object, const engine::Box3& area);
    void RemoveInterestObject(const ObjectPtr& object) { MoveObject(object, {}); }

    void AddInterestedPlayer(InterestedPlayer& player, const engine::Box3& area);
    void UpdateInterestedPlayer(InterestedPlayer& player, const engine::Box3& area);
    void RemoveInterestedPlayer(InterestedPlayer& player);

    /// Tells each object whose viewers have changed since the last call.
    void ProcessChanges();

private:
    using InterestTile = std::vector<ObjectPtr>;

    Vec2i GetTileCoordinates(Vec2 point) const;
    TilesArea GetTilesArea(const engine::Box3& box) const;
    template <class Visit>
    void ForEachTileExcept(const TilesArea& area, const TilesArea& except, Visit visit);

    void MoveObject(const ObjectPtr& object, const TilesArea& to);
    void MovePlayer(InterestedPlayer& player, const TilesArea& to);
    void UpdateInterest(const ObjectPtr& object, const InterestedPlayer& player);

    IInterestProcessor& _interestProcessor;
    /// As many rows as columns.
    int _tileColumnsCount;
    Vec2 _tileSize;
    std::vector<InterestTile> _tiles;
    std::vector<const InterestedPlayer*> _interestedPlayers;
    std::vector<ObjectPtr> _changedInterestObjects;
};

}  // namespace game
