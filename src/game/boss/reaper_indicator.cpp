/*
 * Gives the base indicator the boss's head position, and lets it draw only during play, with a
 * player present and the head off screen.
 */
#include "game/boss/reaper_indicator.h"

#include "game/boss/boss_spawn_manager.h"
#include "game/match/core_game_controller.h"

namespace game {

void ReaperIndicator::SetTarget() {
    const BossSpawnManager* bosses = BossSpawnManager::Current;
    // With no active boss, the last position stands.
    if (bosses && bosses->IsBossActive()) _targetPosition = bosses->BossSnake->HeadPosition();
}

void ReaperIndicator::UpdateLocationIndicatorPosition() {
    if (!IsPlaying()) return;
    SetTarget();
    if (!CoreGameController::current->player || IsTargetOnScreen(_targetPosition)) return ShowLocationIndicator(false);
    LocationIndicator::UpdateLocationIndicatorPosition();
}

}  // namespace game
