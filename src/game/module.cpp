#include "game/module.h"

#include "game/match/module.h"

namespace game {

void RegisterClasses() {
    RegisterMatchClasses();
}

}  // namespace game
