#pragma once

#include "engine/render/sprite.h"
#include "game/boss/health.h"
#include "game/snake/snake_controller.h"

namespace game {

class AIProfile;
class snakeAiController;

/// The reaper: a hunter that neither bodies nor the wall can kill. Only the kill zone's projectiles hurt it, one point
/// each.
class BossSnakeController : public SnakeController {
public:
    HealthController Health;

    /// The skin and the profile are set first, and the health afterwards.
    void Setup(int initialLength) override;
    void SetAIProfile(AIProfile* profile);
    void SetHealth(int healthValue) { Health.SetHealth(healthValue); }
    /// Stuns it for a moment, or kills it.
    void TakeDamage(int attackerID);
    void StartDeathProcess(int killerID, bool isDramatic) override;

    bool IsInvincible() const override { return true; }
    bool IsImmuneToWall() const override { return true; }
    int MaxBodyPart() const override;
    /// For portraits. Null before it has a skin.
    engine::SpritePtr HeadSprite() const;
    /// Whether an attacker is the player's snake.
    static bool IsPlayersID(int attackerID);

private:
    Vec2 GetSpawnPoint() override;
    void CacheComponents() override;
    void SetupConfig() override;
    int GetSpriteOrderOffset() const override;
    void EjectMass(float) override {}
    void Die(int killerID, bool isDramatic, bool corpseCollision) override;
    void Despawn() override;

    void Retire(int killerID);
    void TriggerStun();
    void RemoveStun() { _isStunned = false; }
    Routine FlashRed();
    void AnimateBodyColor(Color color, float duration);
    void ResetColor() { BodyColor = Color::White; }
    static void PlaySpawnSfx(Vec2 spawnPosition);
    static void PlayDeathSfx(int killerID, Vec2 position);

    Ref<snakeAiController> _ai;

    DESCRIBE(BossSnakeController, (SnakeController))
};

}  // namespace game
