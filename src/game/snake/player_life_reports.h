#pragma once

#include "engine/base/math.h"

namespace game {

/// What the reports on one life of the player's snake are made from.
struct PlayerLife {
    bool isRevived = false;
    /// The length that it started with.
    int bonusMass = 0;
    /// On the real clock.
    double spawnTime = 0;
    Vec2 spawnPosition{0};
};

// These tell the statistics, the unlock conditions, analytics and the games SDK.
/// For a new game, not a revive.
void ReportNewGame();
void ReportLifeStart(const PlayerLife& life, int skinID);
void ReportLifeEnd(const PlayerLife& life, int killerID, Vec2 headPosition);

}  // namespace game
