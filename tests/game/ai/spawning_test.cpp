/*
 * Covers where and when snakes enter the arena. The first tests drive the spawner directly: its
 * ids, the refill that adds opponents and the announcement of a leader. The next ones draw foreign
 * bodies on the board and check that the searches for a spawn point keep clear of them.
 * `ArenaTest` finally lets the full arena run for ten simulated minutes and judges it by counts of
 * deaths, hunts and escapes.
 */
#include <set>

#include "core/foundation/primes.h"
#include "game/ai/opponent_test.h"
#include "game/spawning/collision_tracker.h"
#include "game/spawning/safe_spawn_calculator.h"

namespace game {
namespace {

// It lies below 499, the first id that the spawner hands out, so it belongs to no spawned snake.
constexpr int Stranger = 7;

using SpawningTest = test::OpponentTest;

TEST_F(SpawningTest, IdsAreReusedLastAndSparesLieAboveTheTable) {
    EXPECT_EQ(Spawner().UniqueIDForSnake(), 499);
    // The freed id goes to the back of the queue. Of the 555 draws that follow, the first 554 give
    // 503 to 4817 and only the last gives 499 again.
    Spawner().FreeID(499);
    std::vector<int> ids(555);
    std::ranges::generate(ids, [] { return Spawner().UniqueIDForSnake(); });
    EXPECT_THAT(std::vector({ids[0], ids[553], ids[554]}), testing::ElementsAre(503, 4817, 499));

    // All 555 ids are now taken, so this one has to be made up: a prime above the table, which
    // cannot clash with an id in use.
    const int spare = Spawner().UniqueIDForSnake();
    EXPECT_TRUE(spare > 4817 && spare < 101'000 && core::Primes::IsPrime(spare)) << spare;
}

TEST_F(SpawningTest, TheRefillAddsOneSnakeAFrameAndSurvivesEveryKindOfPause) {
    metaManager::enemyInGameCount = 10;
    Spawner().ResumeAISpawning();
    Spawner().PauseAISpawning();
    // A delay of 0 does not resume at once; it leaves the refill paused, as the second without any
    // snake shows.
    Spawner().ResumeAISpawningAfter(0);
    RunSeconds(1);
    EXPECT_EQ(Spawner().enemyCount, 0);

    Spawner().ResumeAISpawningAfter(0.2f);
    ASSERT_TRUE(RunUntil([] { return Spawner().enemyCount > 0; }, 1));
    // Pausing and resuming with no frame in between must not leave two refills running, which
    // would add two snakes in one frame.
    Spawner().PauseAISpawning();
    Spawner().ResumeAISpawning();
    for (int frame = 0; frame < 20; ++frame) {
        const int before = Spawner().enemyCount;
        RunFrames();
        EXPECT_LE(Spawner().enemyCount, before + 1);
    }
    EXPECT_EQ(Spawner().enemyCount, 10);

    // The reset removes the snakes but not the goal of 10, and the refill starts over without
    // being resumed.
    Spawner().Reset();
    EXPECT_THAT(Spawner().playerList, testing::IsEmpty());
    RunFrames(20);
    EXPECT_EQ(Spawner().enemyCount, 10);
}

TEST_F(SpawningTest, ANewLeaderIsAnnouncedOnceAndFoundByAnyOfItsStamps) {
    std::vector<const SnakeController*> leaders;
    const auto listener = app::GlobalObserver::AddObserver<OnLeaderSnakeChanged>(
        [&](const OnLeaderSnakeChanged& event) { leaders.push_back(event.LeaderSnake); });
    // Both snakes exist before the first frame runs, so the shorter one must never be announced,
    // and the longer one only once in 2.5 seconds.
    SpawnOpponent(10);
    const AISnakeController& longer = SpawnOpponent(500);
    RunSeconds(2.5f);
    // The listener writes to a local vector and must be gone before that vector is.
    app::GlobalObserver::RemoveObserver<OnLeaderSnakeChanged>(listener);

    EXPECT_THAT(leaders, testing::ElementsAre(&longer));
    // A multiple of the id still leads back to its snake.
    EXPECT_EQ(Spawner().GetPlayerWithID(3 * longer.SnakeID), &longer);
    EXPECT_EQ(Spawner().GetPlayerWithID(Stranger), nullptr);
}

TEST(GridSearch, FindsTheFreeCellFarthestFromAllOthers) {
    const std::vector cells{1, 0, 0,  //
                            0, 0, 0,  //
                            0, 0, 0,  //
                            5, 2, 0};
    const IntGrid grid{cells, {4, 3}};
    // Cells are given as row, then column. The cell (1, 2) is three steps from the 1 and from the
    // 2 and four from the 5; every other free cell has a taken one within two steps.
    EXPECT_EQ(BreadthFirstSearch::GetFarthestPoint(grid), Vec2i(1, 2));
    // The end of a range is exclusive, so this covers rows and columns 1 and 2, all free. Taken
    // cells outside the range do not count here, and the answer is its first cell, not (1, 2).
    EXPECT_EQ(BreadthFirstSearch::GetFarthestPoint(grid, {1, 1}, {3, 3}), Vec2i(1, 1));
    // Nothing is found where both cells of the range are taken, nor below, where the columns end
    // before they begin.
    EXPECT_EQ(BreadthFirstSearch::GetFarthestPoint(grid, {3, 0}, {4, 2}), std::nullopt);
    EXPECT_EQ(BreadthFirstSearch::GetFarthestPoint(grid, {2, 2}, {4, 1}), std::nullopt);
}

TEST_F(SpawningTest, EverySearchAvoidsACrowdedCorner) {
    CollisionTracker& tracker = *CollisionTracker::Current;
    tracker.Setup(1, 0);
    // The crowd is entered both on the board and in the tracker's scores, so a search has to avoid
    // it whichever of the two it goes by.
    for (int x = 60; x < 440; x += 10) {
        Board().DrawLine(x, 60, x, 440, Stranger);
        for (int y = 60; y < 440; y += 10) tracker.IncreaseSubGridScore(Vec2(x, y));
    }
    for (int algorithm = 0; algorithm <= 8; ++algorithm) {
        const Vec2 point = SafeSpawnCalculator::Current->GetSafeSpawnPoint(SafeSpawnAlgorithm(algorithm), 499);
        // One coordinate above 440 is enough to be outside the crowded square.
        EXPECT_GT(std::max(point.x, point.y), 440) << algorithm;
        EXPECT_TRUE(engine::Rect2::FromCorners(Vec2(50), Vec2(951)).Contains(point)) << algorithm;
    }
}

TEST_F(SpawningTest, TheSafestPointKeepsAwayFromASnakeJustOutsideTheMiddle) {
    Board().DrawLine(295, 250, 295, 750, Stranger);
    const Vec2 point = SafeSpawnCalculator::Current->GetSafeSpawnPoint(SafeSpawnAlgorithm::SafestPoint, 499);
    // This asks for an x above 595. A point left of the body cannot pass, as there are only 295
    // units on that side.
    EXPECT_GT(point.x - 295, 300);
}

TEST_F(SpawningTest, TheGridSearchKeepsToItsPointsEvenWhenTheCornerHasMoreRoom) {
    for (int line = 200; line <= 800; line += 200) {
        // Bodies run 5 and 6 units to either side of each grid line, so the crossings are cramped
        // while the corners beyond 190 and 810 stay empty. A search for mere room would go there.
        for (const int beside : {line - 6, line - 5, line + 5, line + 6}) {
            Board().DrawLine(beside, 190, beside, 810, Stranger);
            Board().DrawLine(190, beside, 810, beside, Stranger);
        }
    }
    const Vec2i point(SafeSpawnCalculator::Current->GetSafeSpawnPoint(SafeSpawnAlgorithm::SpawnPoints, 499));
    EXPECT_THAT((std::vector{point.x, point.y}), testing::Each(testing::AnyOf(200, 400, 600, 800)));
}

TEST_F(SpawningTest, ARevengeSpawnIsNearTheKillerButNeverOnIt) {
    const SafeSpawnCalculator& calculator = *SafeSpawnCalculator::Current;
    Board().DrawLine(520, 400, 569, 449, Stranger);
    const Vec2 near = calculator.GetSafestSpawnPointInGrid(499, {520, 400}, 50);
    // The body leads up and to the right from (520, 400), so the point must lie on the left or
    // lower edge of the square that reaches 50 around it. Its corner (470, 350), for example, is
    // 70.7 away.
    EXPECT_TRUE(near.x == 470 || near.y == 350);
    EXPECT_NEAR(glm::distance(near, Vec2(520, 400)), 70, 2);
    // For a killer this close to the edge of the arena the answer is the ordinary spawn point.
    EXPECT_EQ(calculator.GetSafestSpawnPointInGrid(499, {520, 130}, 50), calculator.GetSafeSpawnPoint(499));
}

/// The arena as it ships, left to itself behind the menu.
class ArenaTest : public test::GameTest {
protected:
    static PlayerSpawnManager& Spawner() { return *PlayerSpawnManager::Current; }

    // Has to be called again and again, since new snakes keep replacing dead ones. The set keeps a
    // living snake from getting a second handler, which would count its death twice.
    void WatchForDeaths() {
        for (SnakeController* snake : Spawner().playerList) {
            if (!snake->IsAlive() || !_watched.insert(snake).second) continue;
            snake->OnSnakeDeath.Add([this, snake] {
                const Vec2 fromCentre = glm::abs(snake->HeadPosition() - 500.f);
                // The middle is at 500, so a head more than 492 away on either axis is within 8 of
                // a wall, for example at x = 995.
                ++(std::max(fromCentre.x, fromCentre.y) > 492 ? wallDeaths : bodyDeaths);
                // A later snake at the same address can then be watched again.
                _watched.erase(snake);
            });
        }
    }
    /// Whether a snake is a computer snake whose brain is at it.
    static auto IsAI(bool (snakeAiController::*isAtIt)() const) {
        return [isAtIt](const SnakeController* snake) {
            const auto* ai = dynamic_cast<const AISnakeController*>(snake);
            return ai && (ai->Brain().*isAtIt)();
        };
    }
    static bool AreIDsDistinct() {
        std::set<int> ids;
        return std::ranges::all_of(Spawner().playerList, [&](const SnakeController* snake) {
            // Snakes that have given up their id are passed over, because it may already belong to
            // another one.
            return !snake->HoldsID() || ids.insert(snake->SnakeID).second;
        });
    }

    int wallDeaths = 0;
    int bodyDeaths = 0;

private:
    std::set<const SnakeController*> _watched;
};

TEST_F(ArenaTest, StaysFullAndLivelyAndLeavesACleanBoard) {
    LaunchToMenu();
    for (const SnakeController* snake : Spawner().playerList) {
        EXPECT_LE(std::ranges::count(Spawner().playerList, snake->EquippedSkinID, &SnakeController::EquippedSkinID), 2);
        EXPECT_NE(snake->EquippedSkinID, PlayerSpawnManager::GetSkinIDForPlayer());
    }

    int longest = 0;
    // Tenths of a second in which some snake was at it.
    int hunting = 0;
    int fleeing = 0;
    constexpr int TenMinutesInTenths = 6000;
    for (int tenth = 0; tenth < TenMinutesInTenths; ++tenth) {
        WatchForDeaths();
        // Six frames make up the tenth of a second that the counters are based on.
        RunFrames(6);
        // The full arena has 30 snakes; the margin allows for dead ones whose replacements are
        // still to come.
        ASSERT_GE(Spawner().enemyCount, 26);
        ASSERT_TRUE(AreIDsDistinct());
        longest = std::max(longest, Spawner().GetLeaderSnakeLength());
        hunting += std::ranges::any_of(Spawner().playerList, IsAI(&snakeAiController::IsChasing));
        fleeing += std::ranges::any_of(Spawner().playerList, IsAI(&snakeAiController::IsEscaping));
    }
    EXPECT_GT(longest, 1500);
    // The extra 10 also fails a run in which hardly any snake dies.
    EXPECT_GT(bodyDeaths, 3 * wallDeaths + 10);
    EXPECT_GT(hunting, TenMinutesInTenths / 100);
    EXPECT_GT(fleeing, TenMinutesInTenths / 2);

    Spawner().DespawnAllAIPlayers();
    EXPECT_TRUE(RunUntil([] { return Spawner().playerList.empty(); }));
    // Every snake has to wipe its whole body, or a cell would stay marked without an owner.
    EXPECT_THAT(std::ranges::max(collisionSystem::current->board()), 0);
}

}  // namespace
}  // namespace game
