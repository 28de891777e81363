#include "engine/module.h"

#include "engine/render/module.h"
#include "engine/scene/registry.h"

namespace engine {

void RegisterClasses() {
    RegisterRenderClasses();
}

}  // namespace engine
