#include "main/wiring.h"

#include "app/module.h"
#include "core/module.h"
#include "player/module.h"
#include "sdk/module.h"

namespace wrigglehall {

void RegisterClasses() {
    core::RegisterClasses();
    sdk::RegisterClasses();
    app::RegisterClasses();
    player::RegisterClasses();
}

void AddStartupHooks() {
    core::AddStartupHooks();
    sdk::AddStartupHooks();
    app::AddStartupHooks();
}

}  // namespace wrigglehall
