/*
 * Hands the boss's component classes to the engine's registry in a single call, which holds no
 * state and takes no arguments.
 */
#include "game/boss/module.h"

#include "app/scene/small_components.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boosts/snake_boost_controller.h"
#include "game/boss/boss_spawn_manager.h"
#include "game/boss/boss_warning.h"
#include "game/boss/charging_damage_zone.h"
#include "game/boss/kill_zone.h"
#include "game/boss/killable_reaper_tutorial_manager.h"
#include "game/boss/projectile_controller.h"
#include "game/boss/reaper_health_bar.h"
#include "game/boss/reaper_indicator.h"
#include "game/hud/snake_icon.h"
#include "game/names/player_name_text_controller.h"
#include "skins/menu/ui_skin_item.h"
#include "ui/menus/tutorial/tutorial_pages.h"
#include "ui/widgets/animation/animators.h"

namespace game {

void RegisterBossClasses() {
    // The list is kept by hand. A new component class for the boss has to be added to these
    // template arguments, since nothing here collects classes by itself.
    engine::Registry::Add<BossSnakeController, BossSpawnManager, KillZone, KillZoneController, ChargingDamageZone,
                          ProjectileController, BossWarning, ReaperHealthBar, ReaperIndicator,
                          KillableReaperTutorialManager>();
}

}  // namespace game
