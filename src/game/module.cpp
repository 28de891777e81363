/*
 * Registers the game's component classes by calling the registration function of each area in
 * turn; a new area needs its call here.
 */
#include "game/module.h"

#include "game/ai/module.h"
#include "game/boss/module.h"
#include "game/controls/module.h"
#include "game/hud/module.h"
#include "game/match/module.h"
#include "game/names/module.h"
#include "game/view/module.h"

namespace game {

void RegisterClasses() {
    RegisterMatchClasses();
    RegisterViewClasses();
    RegisterNameClasses();
    RegisterControlClasses();
    RegisterHudClasses();
    RegisterAIClasses();
    RegisterBossClasses();
}

}  // namespace game
