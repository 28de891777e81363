/*
 * Adds the classes of a match to the engine's registry, in groups: controllers and board, the
 * snake's parts, pellets, then boosts. The classes are passed as template arguments, so a new one
 * needs its header included above and its name in one of the lists.
 */
#include "game/match/module.h"

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/board/collision_system.h"
#include "game/boosts/boost_animation_behavior.h"
#include "game/boosts/boost_type_controller.h"
#include "game/boosts/glowing_body_part_effect.h"
#include "game/boosts/in_game_boost_button.h"
#include "game/boosts/snake_boost_controller.h"
#include "game/match/core_game_controller.h"
#include "game/match/game_modes.h"
#include "game/match/quit_alert.h"
#include "game/match/revive.h"
#include "game/names/player_name_text_controller.h"
#include "game/pellets/eatable_object_sprite_manager.h"
#include "game/pellets/event_roaming_pellet_controller.h"
#include "game/pellets/pellet_manager.h"
#include "game/pools/object_pooler.h"
#include "game/snake/body_part_manager.h"
#include "game/snake/death_visual_effect.h"
#include "game/snake/player_snake_controller.h"
#include "game/snake/skin_manager.h"
#include "player/pending/pending_game_end_metrics.h"
#include "ui/widgets/buttons/animation_button_cycler.h"

namespace game {

void RegisterMatchClasses() {
    using engine::Registry;
    // BaseGameModeController is not in the list; its subclass EndlessGameModeController is.
    // ReviveUIHandler has no place here either, because it consists of static members and is not a
    // component.
    Registry::Add<CoreGameController, CoreGameModeController, EndlessGameModeController, ChooseGameModeUIController,
                  GameReviveHandler, collisionSystem, ObjectPooler>();
    // QuitAlert is defined inside its own source file and cannot be named here, so that file
    // offers this function to register it.
    RegisterQuitAlert();
    Registry::Add<PlayerSnakeController, BodyPartManager, SkinManager, DeathVisualEffect, DeathEffectObjectPool,
                  DeathVisualEffectManager>();
    Registry::Add<Pellet, PelletManager, eatableObjectSpriteManager, EventRoamingPelletController,
                  RoamingEatableObjectPool>();
    Registry::Add<BoostTypeController, SpeedBoostTypeController, InvincibilityBoostTypeController,
                  MoreMassBoostTypeController, InGameBoostButton, BoostAnimationBehavior, SnakeBoostController,
                  SpeedBoostVisualEffect, GlowingVFXSettings, GlowingBodyPartEffect, GlowingBodyPartEffectPool,
                  GlowingBodyPartEffectStorage>();
}

}  // namespace game
