#pragma once

#include "game/pellets/snake_eat_controller.h"
#include "game/snake/player_life_reports.h"
#include "game/snake/snake_controller.h"
#include "game/snake/spawn_protection_controller.h"

namespace game {

class snakeAiController;

/// The player's snake. It starts from a revive's length or with the held boosts, keeps the score, and at its death
/// hands the match over to the match controller.
class PlayerSnakeController : public SnakeController, public IPlayerName, public IPelletConsumer {
public:
    /// The length comes from the kind of start, not from the argument.
    void Setup(int initialLength) override;

    std::string PlayerName() const override;
    /// The length gained in this life, with what it started from.
    int AccumulatedScoreSinceSpawn() const { return _accumulatedScoreSinceSpawn; }
    SpawnProtectionController& SpawnProtection() { return _spawnProtection; }
    bool IsRevived() const { return _life.isRevived; }

    void Digest(int pelletValue, EatableObjectType type) override;
    void AddLength(int value) override;
    void RemoveLength(int value) override;
    void ActivateSpeedBurst(bool active) override;
    bool IsImmuneToWall() const override { return _isImmuneToWall; }
    bool IsInProtectionMode() const override { return _spawnProtection.IsProtected(); }

    void StartDeathProcess(int killerID, bool isDramatic) override;
    void OnDespawnPositionReached() override;

    /// Lets the AI drive with that profile; a negative id hands the snake back.
    void SetAIProfile(int profileID);
    bool IsAIEnabled() const;

private:
    Vec2 GetSpawnPoint() override;
    void CacheComponents() override;
    void Reset() override;
    void SetupConfig() override;
    int GetSpriteOrderOffset() const override;
    void OnUpdate(float deltaTime) override;
    void EjectMass(float deltaTime) override;
    void Die(int killerID, bool isDramatic, bool corpseCollision) override;
    void Despawn() override;
    int SolidTailIndex() const override;

    void SetupStartCondition();
    int TakeStartLength();
    static bool ShouldEnableSpawnProtection();
    void ApplyHeldBoosts();
    Routine DieAfterTwoFrames(int killerID, bool isDramatic);
    void EndLife();

    SnakeEatController _eat{*this, *this};
    SpawnProtectionController _spawnProtection{*this};
    Ref<snakeAiController> _ai;
    PlayerLife _life;
    int _accumulatedScoreSinceSpawn = 0;
    bool _isImmuneToWall = false;

    DESCRIBE(PlayerSnakeController, (SnakeController))
};

}  // namespace game
