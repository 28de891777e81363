/*
 * Keeps the leading snake moving about inside the kill zone while a boss is active: each decision
 * aims at a fresh random point and boosts towards it.
 */
#include "game/ai/decisions/kill_zone_decision.h"

#include "engine/base/random.h"
#include "game/boss/boss_spawn_manager.h"
#include "game/boss/kill_zone.h"
#include "game/spawning/player_spawn_manager.h"

namespace game {
namespace {

constexpr float RimMargin = 10;

Vec2 RandomPointIn(const KillZone& zone) {
    // The margin comes off both axes: with a radius of 60, each offset lies between -50 and 50.
    const float reach = zone.Radius() - RimMargin;
    return zone.Position() + Vec2{engine::Random::Range(-reach, reach), engine::Random::Range(-reach, reach)};
}

}  // namespace

bool AIKillZoneDecisionController::IsEnabled() const {
    if (!AIDecisionController::IsEnabled() || !Profile->KillZoneEnabled) return false;
    // A match may have no boss manager, which counts as no boss.
    const BossSpawnManager* bosses = BossSpawnManager::Current;
    return bosses && bosses->IsBossActive() && PlayerSpawnManager::Current->Leader() == Snake;
}

void AIKillZoneDecisionController::Decide() {
    Snake->SetDirection(RandomPointIn(*KillZoneController::Current->KillZone) - Snake->HeadPosition());
    Snake->ActivateSpeedBurst(true);
    Reset();
}

}  // namespace game
