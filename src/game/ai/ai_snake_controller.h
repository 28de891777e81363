#pragma once

#include "game/pellets/snake_eat_controller.h"
#include "game/pools/object_pool.h"
#include "game/snake/snake_controller.h"

namespace game {

class AIProfile;
class snakeAiController;

/// A snake that can take on another profile for a while.
class ISwitchableAIProfile {
public:
    virtual void SwitchAIProfile(AIProfile* toProfile) = 0;
    /// Back to the profile that it spawned with.
    virtual void ResetAIProfile() = 0;

protected:
    ~ISwitchableAIProfile() = default;
};

/// One of the computer's snakes. It enters out of the player's sight, now and then with boosts that make it a hunter,
/// and goes back to the spawner's pool once its body is gone.
class AISnakeController : public SnakeController,
                          public IPoolable,
                          public IPlayerName,
                          public IPelletConsumer,
                          public ISwitchableAIProfile {
public:
    static constexpr int MinStartVector = 75;
    static constexpr int MaxStartVector = 925;

    /// The skin and the profile are set first.
    void Setup(int initialLength) override;
    void StartDeathProcess(int killerID, bool isDramatic) override;
    void Digest(int pelletValue, EatableObjectType type) override;

    std::string PlayerName() const override;
    void ChangePlayerNameTo(const std::string& newName);

    snakeAiController& Brain() const { return *_ai; }
    void SetAIProfile(AIProfile* profile);
    void SwitchAIProfile(AIProfile* toProfile) override;
    void ResetAIProfile() override { SwitchAIProfile(_originalProfile); }
    /// The profile that it spawned with.
    const AIProfile* OriginalProfile() const { return _originalProfile; }

    /// Gains or loses the difference, as if by eating or boosting.
    void SetLengthTo(int targetLength);
    /// Takes the length that its present parts stand for.
    void AdaptLenghtToRoom();

private:
    Vec2 GetSpawnPoint() override;
    void CacheComponents() override;
    void Reset() override;
    void SetupConfig() override;
    void OnUpdate(float deltaTime) override;
    void EjectMass(float deltaTime) override;
    void Die(int killerID, bool isDramatic, bool corpseCollision) override;
    void Despawn() override;

    void SetupPlayerName();
    void SetupBoosts();
    void OnInvincibilityStart();
    void OnInvincibilityEnd();
    void Retire();
    static Routine RemoveWhenDissolved(Ref<AISnakeController> snake);
    void Remove();

    SnakeEatController _eat{*this, *this};
    Ref<snakeAiController> _ai;
    Ref<AIProfile> _originalProfile;

    DESCRIBE(AISnakeController, (SnakeController))
};

class PlayerObjectPool : public ObjectPool<AISnakeController> {
    DESCRIBE(PlayerObjectPool, (ObjectPool))
};

}  // namespace game
