#include "devtools/module.h"

#include "devtools/cheats/new_cheat_manager.h"
#include "engine/scene/registry.h"

namespace devtools {

void RegisterClasses() {
    engine::Registry::Add<NewCheatManager>();
}

}  // namespace devtools
