/*
 * Points screen-edge arrows at the longest snake and at the boss's charging zone, and crowns that
 * same snake. Both arrows run on the timer of LocationIndicator, which calls their
 * UpdateLocationIndicatorPosition; there each refreshes its target, then either hides or hands
 * over to the base to aim. Arrow and crown share one source for who leads,
 * LeaderCrownIndicator::GetLeader, which asks PlayerSpawnManager.
 */
#include "game/hud/indicators.h"

#include "app/context/log.h"
#include "devtools/cheats/new_cheat_manager.h"
#include "engine/ui/graphics/image.h"
#include "game/boss/kill_zone.h"
#include "game/match/core_game_controller.h"
#include "game/snake/player_snake_controller.h"
#include "game/spawning/player_spawn_manager.h"
#include "ui/widgets/animation/canvas_fade_transition.h"

namespace game {

void LeaderIndicator::SetTarget() {
    SnakeController* leader = LeaderCrownIndicator::GetLeader();
    // With no leader, the last one and its position stay as the target.
    if (!leader) return;
    _leaderSnake = leader;
    _targetPosition = leader->HeadPosition();
}

void LeaderIndicator::UpdateLocationIndicatorPosition() {
    if (!IsPlaying()) return;
    SetTarget();
    const SnakeController* player = CoreGameController::current->player;
    if (player && _leaderSnake && _leaderSnake != player && !IsTargetOnScreen(_targetPosition)) {
        LocationIndicator::UpdateLocationIndicatorPosition();
    } else {
        ShowLocationIndicator(false);
    }
}

void ChargingZoneIndicator::SetTarget() {
    const KillZoneController* zones = KillZoneController::Current;
    if (!zones || !zones->KillZone) return app::DebugLog::Error("ChargingZoneIndicator has no kill zone to point at");
    _targetPosition = zones->KillZone->Owner().Position();
}

void ChargingZoneIndicator::UpdateLocationIndicatorPosition() {
    if (!IsPlaying()) return;
    SetTarget();
    if (IsTargetOnScreen(_targetPosition)) return ShowLocationIndicator(false);
    // The base shows the arrow through the virtual ShowLocationIndicator, so the override below
    // brings the progress and crosshair images along.
    LocationIndicator::UpdateLocationIndicatorPosition();
}

void ChargingZoneIndicator::ShowLocationIndicator(bool isVisible) {
    LocationIndicator::ShowLocationIndicator(isVisible);
    if (progressImage) progressImage->SetEnabled(isVisible);
    if (crosshairImage) crosshairImage->SetEnabled(isVisible);
}

void ChargingZoneIndicator::ShowChargingZone(bool shouldShow) {
    if (shouldShow) {
        fadeTransition->ShowScreen();
    } else {
        fadeTransition->HideScreen([] {});
    }
}

void LeaderCrownIndicator::OnEnable() {
    const devtools::NewCheatManager* cheats = devtools::NewCheatManager::Current;
    // Deactivates the object and returns before the routine starts, so no loop runs while the
    // cheats hide the interface.
    if (cheats && !cheats->IsUIVisible()) return Owner().SetActive(false);
    StartRoutine(KeepCrownOnLeader());
}

Routine LeaderCrownIndicator::KeepCrownOnLeader() {
    co_await engine::EndOfFrame();
    while (true) {
        UpdateLeaderCrown();
        co_await engine::Seconds(1);
    }
}

SnakeController* LeaderCrownIndicator::GetLeader() {
    return PlayerSpawnManager::Current ? PlayerSpawnManager::Current->Leader() : nullptr;
}

void LeaderCrownIndicator::UpdateLeaderCrown() {
    const SnakeController* leader = GetLeader();
    // Crowns stay as they were when there is no leader or no match in play.
    if (!leader || CoreGameController::current->state() != gameState::inGame) return;
    for (SnakeController* snake : PlayerSpawnManager::Current->playerList) {
        if (snake) snake->CrownSetEnable(snake == leader);
    }
}

}  // namespace game
