/*
 * Keeps for each tile the objects that touch it, and for each object a bit for every viewer that
 * shares a tile with it. A move visits only the tiles that were left or entered, and an object
 * whose bits change is queued. ProcessChanges then works through the queue, so listeners hear of a
 * move only there. Viewers need ids of their own, because the id picks the bit.
 */
#include "game/view/tile_based_interest_manager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "app/util/math_util.h"

namespace game {
namespace {

constexpr std::size_t UsualObjectsPerTile = 12;
constexpr std::size_t UsualChangesPerFrame = 1024;

// 4096 tiles give 64 per side. The check runs before the tiles are allocated, since the column
// count is initialised first.
int TilesPerSide(int tilesCount) {
    if (!app::MathfExtensions::IsPowerOfFour(tilesCount)) {
        throw std::out_of_range("tilesCount: Number of interest tiles must be a power of four");
    }
    return engine::RoundToInt(std::sqrt(static_cast<float>(tilesCount)));
}

}  // namespace

TileBasedInterestManager::TileBasedInterestManager(IInterestProcessor& interestProcessor, float worldWidth,
                                                   float worldHeight, int tilesCount)
    : _interestProcessor(interestProcessor),
      _tileColumnsCount(TilesPerSide(tilesCount)),
      _tileSize(Vec2(worldWidth, worldHeight) / static_cast<float>(_tileColumnsCount)),
      _tiles(tilesCount) {
    for (InterestTile& tile : _tiles) tile.reserve(UsualObjectsPerTile);
    _changedInterestObjects.reserve(UsualChangesPerFrame);
}

void TileBasedInterestManager::UpdateInterestObject(const ObjectPtr& object, const engine::Box3& area) {
    object->InterestAreaAABB = area;
    MoveObject(object, GetTilesArea(area));
}

void TileBasedInterestManager::AddInterestedPlayer(InterestedPlayer& player, const engine::Box3& area) {
    UpdateInterestedPlayer(player, area);
}

void TileBasedInterestManager::UpdateInterestedPlayer(InterestedPlayer& player, const engine::Box3& area) {
    if (std::ranges::count(_interestedPlayers, &player) == 0) {
        // A viewer new to this grid may still hold tiles from another; empty ones make the move
        // below visit its whole area.
        player._interestTiles = {};
        _interestedPlayers.push_back(&player);
    }
    player.InterestAreaAABB = area;
    MovePlayer(player, GetTilesArea(area));
}

void TileBasedInterestManager::RemoveInterestedPlayer(InterestedPlayer& player) {
    if (std::erase(_interestedPlayers, &player) > 0) MovePlayer(player, {});
}

void TileBasedInterestManager::ProcessChanges() {
    // By index, and through a copy, in case a listener moves something.
    for (std::size_t i = 0; i < _changedInterestObjects.size(); ++i) {
        const ObjectPtr object = _changedInterestObjects[i];
        // Lowered before the report, so a change made by a listener queues the object again, and
        // this loop reaches it.
        object->_isChanged = false;
        object->ProcessChanges(_interestProcessor);
    }
    _changedInterestObjects.clear();
}

Vec2i TileBasedInterestManager::GetTileCoordinates(Vec2 point) const {
    const Vec2 inTiles = point / _tileSize;
    // Saturating first keeps huge values from overflowing the conversion. With tiles 1 wide and 64
    // columns, a point at (3.7, 70) lands in tile (3, 63).
    return glm::clamp(Vec2i(engine::SaturatingCast(inTiles.x), engine::SaturatingCast(inTiles.y)), 0,
                      _tileColumnsCount - 1);
}

TilesArea TileBasedInterestManager::GetTilesArea(const engine::Box3& box) const {
    return {GetTileCoordinates(box.Min()), GetTileCoordinates(box.Max())};
}

template <class Visit>
void TileBasedInterestManager::ForEachTileExcept(const TilesArea& area, const TilesArea& except, Visit visit) {
    for (int row = area.lower.y; row <= area.upper.y; ++row) {
        for (int column = area.lower.x; column <= area.upper.x; ++column) {
            if (except.Contains({column, row})) {
                // Jumps over the shared part of the row: with columns 2 to 6 and 3 to 5 excepted,
                // only 2 and 6 are visited.
                column = except.upper.x;
            } else {
                visit(_tiles[column + row * _tileColumnsCount]);
            }
        }
    }
}

void TileBasedInterestManager::MoveObject(const ObjectPtr& object, const TilesArea& to) {
    // The new tiles are stored first because UpdateInterest reads them.
    const TilesArea from = std::exchange(object->_interestTiles, to);
    if (from == to) return;

    ForEachTileExcept(from, to, [&](InterestTile& tile) { std::erase(tile, object); });
    ForEachTileExcept(to, from, [&](InterestTile& tile) { tile.push_back(object); });
    for (const InterestedPlayer* player : _interestedPlayers) UpdateInterest(object, *player);
}

void TileBasedInterestManager::MovePlayer(InterestedPlayer& player, const TilesArea& to) {
    const TilesArea from = std::exchange(player._interestTiles, to);
    if (from == to) return;

    // Objects in the tiles that stay keep an overlap, so they need no test. One that spans several
    // visited tiles is tested again, without effect.
    const auto updateObjects = [&](const InterestTile& tile) {
        for (const ObjectPtr& object : tile) UpdateInterest(object, player);
    };
    ForEachTileExcept(from, to, updateObjects);
    ForEachTileExcept(to, from, updateObjects);
}

void TileBasedInterestManager::UpdateInterest(const ObjectPtr& object, const InterestedPlayer& player) {
    const bool isInterested = player._interestTiles.Overlaps(object->_interestTiles);
    if (object->InterestedPlayers.test(player._playerID) == isInterested) return;

    object->InterestedPlayers.set(player._playerID, isInterested);
    // The flag keeps an object from being queued twice, however many viewers change.
    if (!std::exchange(object->_isChanged, true)) _changedInterestObjects.push_back(object);
}

}  // namespace game
