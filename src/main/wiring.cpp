#include "main/wiring.h"

#include "core/module.h"
#include "sdk/module.h"

namespace wrigglehall {

void RegisterClasses() {
    core::RegisterClasses();
    sdk::RegisterClasses();
}

void AddStartupHooks() {
    core::AddStartupHooks();
    sdk::AddStartupHooks();
}

}  // namespace wrigglehall
