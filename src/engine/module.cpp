#include "engine/module.h"

#include "engine/scene/registry.h"

namespace engine {

void RegisterClasses() {}

}  // namespace engine
