#pragma once

#include "game/ai/ai_snake_controller.h"
#include "game/ai/profiles/ai_profile_feature.h"
#include "game/ai/snake_ai_controller.h"
#include "game/match/match_test.h"

namespace test {

/// An empty arena that a test fills with real computer snakes, none of which starts with boosts.
class OpponentTest : public MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        Tuning().EnemyInvincibilityChance = 0;
    }

    static game::PlayerSpawnManager& Spawner() { return *game::PlayerSpawnManager::Current; }
    static game::AIProfileController& Profiles() { return *game::AIProfileController::Current; }
    static app::SharedAppConfig& Config() { return *app::SharedAppConfig::LocalConfig(); }

    /// It is replaced when it dies.
    static game::AISnakeController& SpawnOpponent(int length) {
        ++game::metaManager::enemyInGameCount;
        Spawner().SpawnEnemy(length);
        return dynamic_cast<game::AISnakeController&>(*Spawner().playerList.back());
    }
};

}  // namespace test
