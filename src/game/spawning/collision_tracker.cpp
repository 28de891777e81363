/*
 * Estimates how crowded each square of a grid over the board is, and from that picks a square away
 * from the snakes. On a timer, Update adds a point where each snake's head is and takes one away
 * where its tail is, so a score rises as a body enters a square and falls as it leaves. The two
 * getters turn the scores into the corners of a square. Setup has to come first: it sizes the
 * grid, clears the scores and decides whether tracking runs at all.
 */
#include "game/spawning/collision_tracker.h"

#include <chrono>

#include "app/config/shared_app_config.h"
#include "devtools/harness/spawn_test_controller.h"
#include "engine/base/clock.h"
#include "game/board/collision_system.h"
#include "game/snake/snake_controller.h"
#include "game/spawning/player_spawn_manager.h"
#include "game/spawning/safe_spawn_calculator.h"

namespace game {
namespace {

// The margin is left out on both sides: a resolution of 1000 with a margin of 50 would leave 900.
constexpr int TrackedSide = collisionSystem::resolution - 2 * CollisionTracker::GridMargin;

}  // namespace

void CollisionTracker::OnEnable() {
    app::GlobalObserver::AddObserver<app::ConfigUpdatedEvent>(this, &CollisionTracker::OnConfigUpdated);
}

void CollisionTracker::OnDisable() {
    app::GlobalObserver::RemoveObserver<app::ConfigUpdatedEvent>(this, &CollisionTracker::OnConfigUpdated);
}

void CollisionTracker::Setup() {
    const app::GameConfig& tuning = app::SharedAppConfig::Tuning();
    Setup(tuning.SpawnAlgorithmSubgridRefreshTime, tuning.SpawnAlgorithmSubgridSize);
}

void CollisionTracker::Setup(float refreshTime, int gridDivisionSize) {
    RefreshTime = refreshTime;
    // Keeps the divisor above zero, and a square no larger than the tracked area.
    GridDivisionSize = gridDivisionSize > 0 ? std::min(gridDivisionSize, TrackedSide) : DefaultDivisionSize;
    RefreshTimeCooldown = 0;
    // Rounded up, so that a remainder gets a square too: a side of 900 in squares of 200 gives 5,
    // the last of which reaches 100 past the tracked area.
    _subGridsPerSide = (TrackedSide + GridDivisionSize - 1) / GridDivisionSize;
    _subGridScores.assign(static_cast<std::size_t>(_subGridsPerSide * _subGridsPerSide), 0);
    // Relies on the order of the enumerators: those before BasicSubgrid do without the scores.
    Paused = SafeSpawnCalculator::ActiveAlgorithm() < SafeSpawnAlgorithm::BasicSubgrid;
}

void CollisionTracker::Update() {
    if (Paused) return;
    RefreshTimeCooldown += engine::Time::DeltaTime();
    if (RefreshTimeCooldown <= RefreshTime) return;
    // Starts again from zero, so a long frame causes one refresh and not several.
    RefreshTimeCooldown = 0;
    devtools::TestController* test = devtools::TestController::Running();
    if (!test) return RefreshSubGrids();
    const auto started = std::chrono::steady_clock::now();
    RefreshSubGrids();
    test->LogOverhead(std::chrono::duration<float>(std::chrono::steady_clock::now() - started).count());
}

void CollisionTracker::RefreshSubGrids() {
    for (const SnakeController* snake : PlayerSpawnManager::Current->playerList) {
        // The head counts before the tail. With both in one square at score 0, this goes to 1 and
        // back to 0; the other way round, the floor at 0 would swallow the decrease and leave a 1
        // behind.
        IncreaseSubGridScore(snake->HeadPosition());
        if (!snake->BodyList.empty()) DecreaseSubgridScore(snake->BodyList.back().Position);
    }
}

void CollisionTracker::IncreaseSubGridScore(Vec2 position) {
    if (int* score = ScoreAt(position)) ++*score;
}

void CollisionTracker::DecreaseSubgridScore(Vec2 position) {
    if (int* score = ScoreAt(position)) *score = std::max(0, *score - 1);
}

int* CollisionTracker::ScoreAt(Vec2 position) {
    const Vec2 offset = position - Vec2(GridMargin);
    // Tested before the cast, which would round an offset of -0.5 to 0 and count it in the first
    // square.
    const bool isTracked = offset.x >= 0 && offset.y >= 0 && offset.x <= TrackedSide && offset.y <= TrackedSide;
    if (!isTracked) return nullptr;
    const Vec2i square = Vec2i(offset) / GridDivisionSize;
    // The far edge passes the test above, but when the squares fit exactly it falls outside: 900 /
    // 100 is 9, and the last square is 8.
    if (square.x >= _subGridsPerSide || square.y >= _subGridsPerSide) return nullptr;
    return &_subGridScores[static_cast<std::size_t>(square.x * _subGridsPerSide + square.y)];
}

GridCorner CollisionTracker::GetLeastOccupiedGrid() const {
    if (_subGridScores.empty()) return {};
    // Undoes the index made in ScoreAt: with 5 squares a side, 13 is square (2, 3). Among equal
    // scores the first wins.
    const int index = static_cast<int>(std::ranges::min_element(_subGridScores) - _subGridScores.begin());
    return CalculatedCornerFromCoordinate({index / _subGridsPerSide, index % _subGridsPerSide});
}

GridCorner CollisionTracker::GetSafestGrid() const {
    const auto square = BreadthFirstSearch::GetFarthestPoint({_subGridScores, Vec2i(_subGridsPerSide)});
    // The search may find no square; the lowest score then decides.
    return square ? CalculatedCornerFromCoordinate(*square) : GetLeastOccupiedGrid();
}

GridCorner CollisionTracker::CalculatedCornerFromCoordinate(Vec2i square) const {
    // The reverse of ScoreAt: with squares of 200 and a margin of 50, square (2, 3) runs from
    // (450, 650) to (650, 850).
    const Vec2i low = square * GridDivisionSize + GridMargin;
    return {low, low + GridDivisionSize};
}

}  // namespace game
