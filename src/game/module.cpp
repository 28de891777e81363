#include "game/module.h"

#include "game/ai/module.h"
#include "game/boss/module.h"
#include "game/match/module.h"

namespace game {

void RegisterClasses() {
    RegisterMatchClasses();
    RegisterAIClasses();
    RegisterBossClasses();
}

}  // namespace game
