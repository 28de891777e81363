#include "main/wiring.h"

namespace wrigglehall {

void RegisterClasses() {}

void AddStartupHooks() {}

}  // namespace wrigglehall
