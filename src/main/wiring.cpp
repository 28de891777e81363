#include "main/wiring.h"
#include "sdk/module.h"

namespace wrigglehall {

void RegisterClasses() {
    sdk::RegisterClasses();
}

void AddStartupHooks() {
    sdk::AddStartupHooks();
}

}  // namespace wrigglehall
