/*
 * Decides whether a dead player may revive, and records who did the killing. Score and attempt
 * limits come from the configuration and depend on the kind of game. OnPlayerDeath fills the
 * static fields that ShouldShowWhoKilledYouRevivePopup and the revive offer read later.
 */
#include "game/match/revive.h"

#include "app/config/shared_app_config.h"
#include "game/board/collision_system.h"
#include "game/boss/boss_spawn_manager.h"
#include "game/match/core_game_controller.h"
#include "game/snake/snake_controller.h"
#include "game/spawning/player_spawn_manager.h"
#include "skins/challenge/daily_skin_challenge_manager.h"

namespace game {
namespace {

bool IsDailyChallenge() {
    const skins::DailySkinChallengeManager* challenge = skins::DailySkinChallengeManager::Current;
    return challenge && challenge->taskEnabled;
}

}  // namespace

bool GameReviveHandler::DidMeetMinimumScoreForRevive(int score) const {
    const app::GameConfig& tuning = app::SharedAppConfig::Tuning();
    return score >= (IsDailyChallenge() ? tuning.MinScoreForReviveDailyChallenge : tuning.MinScoreForRevive);
}

bool GameReviveHandler::DidExceedMaxReviveAttempts() const {
    const app::GameConfig& tuning = app::SharedAppConfig::Tuning();
    // The daily challenge is tested first, so its limit wins whatever the game type is.
    if (IsDailyChallenge()) return reviveCounter >= tuning.MaxReviveAttemptsDailyChallenge;
    const bool isEvent = CoreGameController::current->GameType() == GameType::Event;
    // The counter holds revives already used. With a limit of 2, counts 0 and 1 still allow a
    // revive and count 2 does not.
    return reviveCounter >= (isEvent ? tuning.LiveEventMaxReviveAttempts : tuning.MaxReviveAttempts);
}

bool IsKilledByBoss(int killerID) {
    const BossSpawnManager* spawner = BossSpawnManager::Current;
    const SnakeController* boss = spawner ? spawner->BossSnake.Get() : nullptr;
    // A boss that has gone has given its id to others, but its corpse still kills.
    if (killerID <= 0 || !boss || !boss->IsActiveAndEnabled()) return false;
    return collisionSystem::IDEquals(killerID, boss->SnakeID);
}

bool ReviveUIHandler::IsWhoKilledYouRevivePopupEnabled() {
    return app::SharedAppConfig::Tuning().ReviveWhoKilledYouPopup;
}

void ReviveUIHandler::OnPlayerDeath(int killerId) {
    // Cleared first, so that each early return below leaves it false. The killer's name and skin
    // may then still be those of an earlier death, and they count only while this flag is true.
    PlayerKilledByEnemySnake = false;
    if (killerId <= 0 || IsKilledByBoss(killerId)) return;
    PlayerKillerSnakeId = killerId;
    const SnakeController* killer = PlayerSpawnManager::Current->GetPlayerWithID(killerId);
    // The cast gives null for a null killer as well as for a snake without a name, so one test
    // covers both.
    const auto* named = dynamic_cast<const IPlayerName*>(killer);
    if (!named) return;
    PlayerKillerName = named->PlayerName();
    PlayerKillerSkinId = killer->EquippedSkinID;
    PlayerKilledByEnemySnake = true;
}

}  // namespace game
