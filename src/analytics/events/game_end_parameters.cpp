/*
 * Fills parts of the game-end summary from the running match and turns a killer's id into a cause
 * of death. The counters are copied as they stand, so the copying must come after the life has
 * ended and before they change again.
 */
#include "analytics/events/game_end_parameters.h"

#include <fmt/format.h>

#include "analytics/events/game_facts.h"
#include "engine/describe/enum_names.h"
#include "game/pellets/pellet_trackers.h"

namespace analytics {

void GameEndParametersExtension::InitPelletData(GameEndParameters& parameters) {
    parameters.normalPelletCount = game::PelletTracker::NormalPelletCount;
    parameters.superPelletCount = game::PelletTracker::SuperPelletCount;
    parameters.eventPelletCount = game::PelletTracker::EventPelletCount;
    parameters.eventRoamingPelletCount = game::PelletTracker::EventRoamingPelletCount;
}

void GameEndParametersExtension::InitBossData(GameEndParameters& parameters) {
    parameters.bossSnakesKilled = static_cast<float>(GameFacts::KilledBossCount());
    parameters.bossCount = static_cast<float>(GameFacts::BossSpawnCount());
}

void GameEndParametersExtension::SetSpawnPosition(GameEndParameters& parameters, Vec2 lastSpawnPosition,
                                                  Vec2 headTransformPosition) {
    // Half is added to each coordinate before the cast, so that 411.7 goes in as 412.2.
    const auto text = [](Vec2 point) {
        return fmt::format("{}|{}", engine::SaturatingCast(point.x + 0.5f), engine::SaturatingCast(point.y + 0.5f));
    };
    parameters.positionsString = text(lastSpawnPosition) + "|" + text(headTransformPosition);
}

DeathReason KillerDataExtensions::GetDeathReason(KillerData data) {
    // The order matters. Ids from 0 down to -4 are reasons already and pass straight through.
    // After that the boss's id gives Boss, another negative id such as -9 gives Unknown, and
    // another snake such as 17 gives AI.
    if (const auto reason = static_cast<DeathReason>(data.KillerID); engine::IsNamed(reason)) return reason;
    if (GameFacts::IsBossSnake(data.KillerID)) return DeathReason::Boss;
    return data.KillerID < 0 ? DeathReason::Unknown : DeathReason::AI;
}

}  // namespace analytics
