#include "devtools/module.h"

#include "engine/scene/registry.h"
#include "devtools/cheats/new_cheat_manager.h"

namespace devtools {

void RegisterClasses() {
    engine::Registry::Add<NewCheatManager>();
}

}  // namespace devtools
