#pragma once

#include <deque>
#include <vector>

#include "app/events/global_observer.h"
#include "engine/scene/component.h"

namespace skins {
struct OnFinishLoadingSkinEvent;
}

namespace game {

class AISnakeController;
class PlayerObjectPool;
class PlayerSnakeController;
class SnakeController;

/// Another snake has become the longest.
struct OnLeaderSnakeChanged : app::Observable {
    Ref<SnakeController> LeaderSnake;
};

/// Keeps the arena populated: a first wave of grown snakes, and then a new small one for each that dies. It also hands
/// out the snakes' ids, dresses the computer's snakes, and ranks all of them once a second.
class PlayerSpawnManager : public engine::Component {
public:
    static inline Ref<PlayerSpawnManager> Current;
    static constexpr float PlayerListUpdateRefreshTime = 1;

    Ref<PlayerObjectPool> playerPool;
    Ref<PlayerSnakeController> PlayerSnake;
    /// The player's snake and the AI snakes, never the boss; longest first as of the last sort.
    std::vector<Ref<SnakeController>> playerList;
    /// AI snakes that have not been handed back.
    int enemyCount = 0;
    bool SkinsDoneLoading = false;

    /// Starts the first wave, once.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }
    /// Kills every listed snake.
    void Reset();

    // Ids are primes, and the one that has been free for longest goes first.
    int UniqueIDForSnake();
    void FreeID(int id) { availableSnakeIDs.push_back(id); }

    void SpawnPlayer();
    static int GetSkinIDForPlayer();
    void OnPlayerDie(SnakeController& snake);
    void OnPlayerDespawn();

    int EnemiesToSpawn() const;
    bool CanSpawnEnemy() const { return !IsAISpawningPaused && EnemiesToSpawn() > 0; }
    void SpawnEnemy(int length);
    /// Takes the snake back and has it replaced.
    void OnEnemyDie(AISnakeController& snake);
    /// Only takes it back.
    void OnEnemyDespawn(AISnakeController& snake);
    int AIPoolMaxAmount() const;

    void PauseAISpawning();
    void ResumeAISpawning();
    /// Ends a pause after that many seconds; 0 is never.
    void ResumeAISpawningAfter(float delay);
    /// Leaves spawning paused.
    void DespawnAllAIPlayers();

    void AddPlayer(SnakeController& player);
    void SortSnakeList();
    /// The first of the list; null when that is empty.
    SnakeController* Leader() const;
    float GetLeaderSnakeSize() const;
    int GetLeaderSnakeLength() const;
    /// The listed snake that a value of the board belongs to; null when there is none.
    SnakeController* GetPlayerWithID(int id) const;

    int GetRandomSkinIDForAI() const;
    /// Not the player's, and worn by at most one snake.
    bool AICanUseSkin(int skinID) const;
    void ModifyAllAISkins();
    /// The first snakes are dressed before the profile says which skin is the player's: one that wears it changes.
    void GivePlayersSkinBack();
    void ChangeAINames();

private:
    void Awake() override { Current = this; }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnSkinsLoaded(const skins::OnFinishLoadingSkinEvent& event);
    void ResetIDs();
    Routine SpawnInitialEnemies();
    void SpawnGroup(int count, Vec2i lengths);
    void SpawnEnemyContinuous();
    Routine Refill();
    AISnakeController* GetAiSnake() const;
    std::vector<AISnakeController*> AISnakes() const;
    void RemovePlayer(const SnakeController* snake);
    void UpdateTimedResume(float deltaTime);
    int GetRandomSkinIDFromAllSkins() const;
    static bool ShouldUseEventSkin();

    int initialShortEnemiesCount = 5;
    int initialMediumEnemiesCount = 5;
    int initialLargeEnemiesCount = 3;
    // The least length of the group, and how far above it the others may lie.
    Vec2i ShortEnemyLenght{50, 50};
    Vec2i MediumEnemyLength{100, 150};
    Vec2i LargeEnemyLength{250, 250};

    std::deque<int> availableSnakeIDs;
    Ref<SnakeController> _currentLeader;
    engine::RoutineHandle _refill;
    float _playerListUpdateCooldown = 0;
    float ResumeAISpawningDelay = 0;
    float ResumeAISpawningDelayElapsedTime = 0;
    bool _isInitialized = false;
    bool IsSpawningInitialEnemies = false;
    bool IsAISpawningPaused = false;

    DESCRIBE(PlayerSpawnManager, (engine::Component), playerPool, PlayerSnake, initialShortEnemiesCount,
             initialMediumEnemiesCount, initialLargeEnemiesCount, ShortEnemyLenght, MediumEnemyLength, LargeEnemyLength)
};

}  // namespace game
