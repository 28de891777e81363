/*
 * Gives match tests a launched game with an empty arena, shortcuts to its main objects and dummy
 * snakes to fill it with. SetUp sets the global spawn counts and launches to the menu; a test then
 * calls StartGame and places what it needs. The shortcuts dereference the game's current objects,
 * so they are of use just while the game is up. Dummies run the ordinary snake code, apart from
 * where they spawn, whether they update and how they die.
 */
#pragma once

#include <algorithm>

#include "app/config/shared_app_config.h"
#include "game/board/collision_system.h"
#include "game/boosts/snake_boost_controller.h"
#include "game/match/core_game_controller.h"
#include "game/match/meta_manager.h"
#include "game/pellets/pellet_manager.h"
#include "game/snake/player_snake_controller.h"
#include "game/spawning/player_spawn_manager.h"
#include "player/profile/local_user.h"
#include "player/stats/global_game_metric_manager.h"
#include "support/game_test.h"

namespace test {

/// A snake with no mind and no mouth, which goes where a test points it.
class Dummy : public game::SnakeController {
public:
    Vec2 spawnPoint{0};
    bool leavesCorpse = false;
    // Skips the snake's whole Update, not just its movement.
    bool isStill = false;
    // Empty until the snake is killed, then the id of the first killer.
    std::optional<int> killedBy;

    using SnakeController::OnUpdate;

    // Spawn reads spawnPoint, so that has to be set before this call. The id comes from the spawn
    // manager, which must exist by then.
    void Setup(int initialLength) override {
        Reset();
        SnakeID = game::PlayerSpawnManager::Current->UniqueIDForSnake();
        SetLength(initialLength);
        _bodyPartDisappearanceDelay = 0.02f;
        Spawn(GetSpawnPoint());
    }
    void StartDeathProcess(int killerID, bool isDramatic) override {
        // A second hit on a dead snake is ignored, so killedBy keeps its first value. The base
        // class starts the death and Die finishes it in the same call.
        if (!IsAlive()) return;
        killedBy = killerID;
        SnakeController::StartDeathProcess(killerID, isDramatic);
        Die(killerID, isDramatic, leavesCorpse);
    }

private:
    Vec2 GetSpawnPoint() override { return spawnPoint; }
    void Update() override {
        if (!isStill) SnakeController::Update();
    }
};

/// The whole game with an arena in which nothing appears but what the test puts there.
class MatchTest : public GameTest {
protected:
    using Kind = game::EatableObjectType;

    void SetUp() override {
        // Both counts are set before the launch, so that the game comes up with them.
        game::metaManager::enemyInGameCount = 0;
        game::metaManager::eatableInGameCount = -1;
        LaunchToMenu();
        player::LocalUser::SetHasCompletedTutorial(true);
        player::LocalUser::SetHasShownKillableReaperTutorial(true);
    }
    void TearDown() override {
        GameTest::TearDown();
        // The counts are static and would carry over into later tests. They are restored after the
        // game is torn down, so it runs with the test's values to the end.
        game::metaManager::enemyInGameCount = _enemyCount;
        game::metaManager::eatableInGameCount = _eatableCount;
    }

    static game::CoreGameController& Match() { return *game::CoreGameController::current; }
    static game::PlayerSnakeController& Player() { return *Match().player; }
    static game::collisionSystem& Board() { return *game::collisionSystem::current; }
    static game::PelletManager& Pellets() { return *game::PelletManager::Current; }
    static app::GameConfig& Tuning() { return app::SharedAppConfig::LocalConfig()->GameConfig; }
    static player::MetricValue Statistic(player::MetricType type) {
        return player::GlobalGameMetricManager::Instance->GetMetricValue(type);
    }

    static int StampedCells() {
        return static_cast<int>(std::ranges::count_if(Board().board(), [](int cell) { return cell != 0; }));
    }
    /// Those in the arena and those waiting for their turn.
    static int DroppedPellets() { return static_cast<int>(Pellets().AllPellets().size()) + Pellets().QueuedCount(); }

    /// The player starts at (300, 300) of an empty arena, heading for the centre.
    void StartGame(bool isProtected = false) {
        Match().StartGame(game::GameType::Normal);
        // Protection is ended at once so that it does not mask what a test checks. Pass true to
        // keep it.
        if (!isProtected) Player().SpawnProtection().StopProtection();
    }
    static void Feed(int length) {
        // Digests one unit at a time, so Feed(12) acts like twelve ordinary pellets of 1, not one
        // of 12.
        for (int i = 0; i < length; ++i) Player().Digest(1, Kind::Normal);
    }

    /// It sets off towards the centre.
    static Dummy& SpawnDummy(Vec2 position, int length = 0) {
        // The head, the skin and the spawn point come before Setup, which places the snake. The
        // scene object owns the dummy, and the caller gets a reference. The snake is not entered
        // in the spawn manager's list; a test that wants it ranked calls AddPlayer.
        engine::SceneObject& object = engine::SceneObject::Create("Dummy");
        Dummy& snake = object.AddComponent<Dummy>();
        snake.HeadTransform = &engine::SceneObject::Create("Head", &object);
        snake.FramesToSkip = 0;
        snake.spawnPoint = position;
        snake.SetSkin(1, false);
        snake.Setup(length);
        return snake;
    }

private:
    // GoogleTest constructs the fixture before it calls SetUp, so these hold the values from
    // before the test changed them.
    int _enemyCount = game::metaManager::enemyInGameCount;
    int _eatableCount = game::metaManager::eatableInGameCount;
};

}  // namespace test
