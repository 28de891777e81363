/*
 * Picks a starting point by one of eight searches. Two compare the room that rays find from fixed
 * points, one tries random points until the rays around one meet nothing, three flood the board
 * for the free cell farthest from any snake in a window, and two draw a random point in a square
 * chosen by CollisionTracker. The searches that use squares, and the fallback of the flooding
 * ones, need that tracker to exist. A static flag, cleared at the start of a search, records
 * whether it had to fall back.
 */
#include "game/spawning/safe_spawn_calculator.h"

#include <array>

#include "app/config/shared_app_config.h"
#include "devtools/harness/spawn_test_controller.h"
#include "engine/base/random.h"
#include "game/board/collision_system.h"
#include "game/match/core_game_controller.h"
#include "game/spawning/collision_tracker.h"

namespace game {
namespace {

using engine::Random;

constexpr int RandomRaycastTries = 21;
constexpr int RandomRaycastSearchRange = 50;
constexpr float SubgridMarginPercentage = 0.2f;
constexpr int SpawnPointsInterval = 200;
constexpr GridCorner ArenaMiddle{{300, 300}, {700, 700}};
constexpr std::array<Vec2, 8> Edges{
    {{50, 50}, {500, 50}, {950, 50}, {50, 500}, {50, 950}, {500, 950}, {950, 950}, {950, 500}}};

std::vector<Vec2> GenerateSpawnPoints() {
    constexpr int least = SafeSpawnCalculator::MinStartVector;
    constexpr int most = SafeSpawnCalculator::MaxStartVector;
    std::vector<Vec2> points;
    // Both ends are included: steps of 200 from 200 to 800 give 4 values an axis and 16 points.
    for (int x = least; x <= most; x += SpawnPointsInterval) {
        for (int y = least; y <= most; y += SpawnPointsInterval) points.emplace_back(x, y);
    }
    return points;
}

/// The first of the points with the most room for a snake that sets out from it towards the centre.
Vec2 Roomiest(std::span<const Vec2> points, int snakeID, int frontRay, int sideRay) {
    constexpr float SideAngle = 40;
    const Vec2 centre(CoreGameController::current->arenaObject->Position());
    return std::ranges::max(points, {}, [&](Vec2 point) {
        const auto room = [&](float degrees, int ray) {
            // A point must not lie on the centre itself, as it would then have no direction to
            // look in.
            const Vec2 direction = engine::Rotation::FromDegrees(degrees) * engine::Normalized(centre - point);
            return collisionSystem::current->Raycast(point, direction, snakeID, ray, false);
        };
        // The three rays are added up, so a point that is blocked ahead can still win by its
        // sides.
        return room(0, frontRay) + room(-SideAngle, sideRay) + room(SideAngle, sideRay);
    });
}

/// How far around a window the search looks for snakes that would make its edge a bad place to start.
constexpr int SurroundingsSearched = 100;

std::optional<Vec2i> FarthestFreeCell(const GridCorner& window) {
    const IntGrid board{collisionSystem::current->board(), Vec2i(collisionSystem::resolution)};
    // Corners are rounded down to the cell they lie in. The right one is excluded by the search,
    // so a window up to 700 ends with cell 699.
    const auto cell = [](Vec2 corner) { return Vec2i(engine::FloorToInt(corner.x), engine::FloorToInt(corner.y)); };
    return BreadthFirstSearch::GetFarthestPoint(board, cell(window.Left), cell(window.Right), SurroundingsSearched);
}

Vec2 RandomPointWellInside(const GridCorner& square) {
    const float side = static_cast<float>(CollisionTracker::Current->GridDivisionSize);
    // A fifth of the side is kept clear at each edge: a side of 50 gives 10, so a square from 200
    // to 250 yields points between 210 and 240.
    const float margin = std::floor(side * SubgridMarginPercentage);
    return {Random::Range(square.Left.x + margin, square.Right.x - margin),
            Random::Range(square.Left.y + margin, square.Right.y - margin)};
}

}  // namespace

SafeSpawnAlgorithm SafeSpawnCalculator::SafeSpawnAlgorithmFromConfig() {
    return static_cast<SafeSpawnAlgorithm>(app::SharedAppConfig::Tuning().SpawnAlgorithmType);
}

SafeSpawnAlgorithm SafeSpawnCalculator::ActiveAlgorithm() {
    if (const devtools::TestController* test = devtools::TestController::Running()) return test->CurrentAlgorithm;
    return SafeSpawnAlgorithmFromConfig();
}

Vec2 SafeSpawnCalculator::GetSafeSpawnPoint(SafeSpawnAlgorithm algorithm, int snakeID) const {
    _fellBack = false;
    switch (algorithm) {
        case SafeSpawnAlgorithm::EdgeRaycast: return GetEdgeRaycastSpawnPoint(snakeID);
        case SafeSpawnAlgorithm::SpawnPoints: return GetSpawnPoint(snakeID);
        case SafeSpawnAlgorithm::SafestPoint: return GetSafestSpawnPoint();
        case SafeSpawnAlgorithm::BasicSubgrid: return GetBasicSubgridSpawnPoint();
        case SafeSpawnAlgorithm::SafestSubgrid: return GetSafestSubgridSpawnPoint();
        case SafeSpawnAlgorithm::BasicSubgridSafestPoint: return GetBasicSubgridSafestSpawnPoint();
        case SafeSpawnAlgorithm::SafestSubgridSafestPoint: return GetSafestSubgridSafestSpawnPoint();
        // A configured number that matches no algorithm also ends up here, since the cast from the
        // configuration does not check it.
        default: return GetRandomAllDirectionRaycastSpawnPoint(snakeID);
    }
}

Vec2 SafeSpawnCalculator::GetSafestSpawnPointInGrid(int snakeID, Vec2 sourcePoint, int searchRange) const {
    const auto cell =
        FarthestFreeCell(GridCorner::Around(sourcePoint, searchRange, Vec2i(MinStartVector), Vec2i(MaxStartVector)));
    // A source far outside the bounds leaves an empty window: 100 with a range of 50 gives 200 to
    // 150. That case and a fully occupied window both go on to the ordinary search.
    return cell ? Vec2(*cell) : GetSafeSpawnPoint(snakeID);
}

Vec2 SafeSpawnCalculator::GetRandomAllDirectionRaycastSpawnPoint(int snakeID) {
    for (int tries = 0;; ++tries) {
        const Vec2 point{Random::Range(MinStartVector, MaxStartVector), Random::Range(MinStartVector, MaxStartVector)};
        // The first 21 points are tested, and the next is returned untested, so the loop ends even
        // on a crowded board.
        if (tries == RandomRaycastTries) {
            _fellBack = true;
            return point;
        }
        // A zero vector is taken to mean that no ray met anything within the range.
        if (collisionSystem::current->RadialRaycast(point, snakeID, RandomRaycastSearchRange, false) == Vec2(0)) {
            return point;
        }
    }
}

Vec2 SafeSpawnCalculator::GetEdgeRaycastSpawnPoint(int snakeID) {
    return Roomiest(Edges, snakeID, 500, 300);
}

Vec2 SafeSpawnCalculator::GetSpawnPoint(int snakeID) {
    return Roomiest(GenerateSpawnPoints(), snakeID, 300, 150);
}

Vec2 SafeSpawnCalculator::GetSafestSpawnPoint() {
    return SafestCellIn(ArenaMiddle);
}

Vec2 SafeSpawnCalculator::GetBasicSubgridSpawnPoint() {
    return RandomPointWellInside(CollisionTracker::Current->GetLeastOccupiedGrid());
}

Vec2 SafeSpawnCalculator::GetSafestSubgridSpawnPoint() {
    return RandomPointWellInside(CollisionTracker::Current->GetSafestGrid());
}

Vec2 SafeSpawnCalculator::GetBasicSubgridSafestSpawnPoint() {
    // The score tells of past traffic, so the flood then checks the chosen square against the
    // board as it is now.
    return SafestCellIn(CollisionTracker::Current->GetLeastOccupiedGrid());
}

Vec2 SafeSpawnCalculator::GetSafestSubgridSafestSpawnPoint() {
    return SafestCellIn(CollisionTracker::Current->GetSafestGrid());
}

Vec2 SafeSpawnCalculator::SafestCellIn(const GridCorner& window) {
    const auto cell = FarthestFreeCell(window);
    if (cell) return Vec2(*cell);
    _fellBack = true;
    // The fallback draws its point from the tracker's scores without looking at the board, so even
    // the search of the arena's middle depends on the tracker when that window is full.
    return GetBasicSubgridSpawnPoint();
}

}  // namespace game
