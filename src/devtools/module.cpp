#include "devtools/module.h"

#include "devtools/cheats/new_cheat_manager.h"
#include "devtools/debug_hooks.h"
#include "engine/scene/registry.h"

namespace devtools {

void RegisterClasses() {
    engine::Registry::Add<NewCheatManager, OnScreenDebugger, ErrorLogExample>();
}

}  // namespace devtools
