#include "engine/module.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/circle_collider.h"
#include "engine/render/module.h"
#include "engine/scene/registry.h"
#include "engine/ui/module.h"

namespace engine {

void RegisterClasses() {
    Registry::Add<Animator, AudioSource, CircleCollider>();
    RegisterRenderClasses();
    RegisterUiClasses();
}

}  // namespace engine
