/*
 * Registers the classes of the computer snakes with the engine in three groups: the profiles and
 * what serves them, the snakes with their four decisions, and the spawning with its pools and
 * trackers.
 */
#include "game/ai/module.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "game/ai/ai_snake_controller.h"
#include "game/ai/decisions/attack_decision.h"
#include "game/ai/decisions/eat_decision.h"
#include "game/ai/decisions/escape_decision.h"
#include "game/ai/decisions/kill_zone_decision.h"
#include "game/ai/profiles/ai_profile_feature.h"
#include "game/ai/snake_ai_controller.h"
#include "game/boosts/snake_boost_controller.h"
#include "game/names/player_name_text_controller.h"
#include "game/snake/player_snake_controller.h"
#include "game/spawning/collision_tracker.h"
#include "game/spawning/player_spawn_manager.h"
#include "game/spawning/pool_manager.h"
#include "game/spawning/safe_spawn_calculator.h"

namespace game {

void RegisterAIClasses() {
    // The roll algorithms and the beginner environment are not listed, since AIProfileFeature
    // creates the former itself and holds the latter as a plain member.
    engine::Registry::Add<AIProfile, AIProfileDatabase, AIProfileFeature, AIProfileController>();
    engine::Registry::Add<AISnakeController, snakeAiController, SnakeAITimerController, SnakeAIHelper,
                          AIEatDecisionController, AIEscapeDecisionController, AIKillZoneDecisionController,
                          AIAttackDecisionController>();
    engine::Registry::Add<PlayerSpawnManager, PlayerObjectPool, poolManager, SafeSpawnCalculator, CollisionTracker>();
}

}  // namespace game
