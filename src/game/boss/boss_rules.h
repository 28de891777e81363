#pragma once

#include "app/config/ai_rows.h"
#include "engine/base/math.h"
#include "game/match/game_state.h"

namespace game {

/// The boss's tuning as it holds in one type of game. Times are seconds.
class BossRules {
public:
    BossRules(const app::BossConfig& config, GameType gameType) : _config(config), _gameType(gameType) {}

    /// The defaults while there is no configuration.
    static const app::BossConfig& Config();
    /// Of the running game, or of the one being set up.
    static BossRules OfThisGame();
    /// Whether this game's event wants the boss's portraits turned over.
    static bool ShouldRotateReaperIcon();
    /// What a portrait's scale is multiplied by.
    static Vec3 PortraitOrientation() { return {1, ShouldRotateReaperIcon() ? -1 : 1, 1}; }

    bool IsRegularGame() const { return _gameType == GameType::Normal; }
    bool IsEventGame() const { return IsGameTypeLiveEvent(_gameType); }
    /// By the game's type, the feature switches and the player's toggle.
    bool HasBoss() const;

    int GetSpawnInterval() const { return IsRegularGame() ? _config.RegularSpawnInterval : _config.SpawnInterval; }
    int GetSpawnDelay() const { return IsRegularGame() ? _config.RegularSpawnDelay : _config.SpawnDelay; }
    int GetDespawnDelay() const { return IsRegularGame() ? _config.RegularDespawnDelay : _config.DespawnDelay; }
    float GetLengthPercentage() const {
        return IsRegularGame() ? _config.RegularLengthPercentage : _config.LengthPercentage;
    }
    int GetBossSkinID() const;

    // What a leader of that length adds to the boss.
    int GetHealthIncrease(int length) const;
    float GetTimeIncrease(int length) const;

    float KillZoneChargeTime() const;
    /// For a leader of size 1.
    float KillZoneRadius() const;

private:
    const app::BossConfig& _config;
    GameType _gameType;
};

}  // namespace game
