#include "game/module.h"

namespace game {

void RegisterClasses() {}

}  // namespace game
