/*
 * Registers rendering's scene classes, so that scene files can name them, and adds the particle
 * systems' `CatchUpAll` to what the application's `Seen` runs or holds.
 */
#include "engine/render/module.h"

#include "engine/app/application.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/registry.h"
#include "engine/text/world_text.h"

namespace engine {

void RegisterRenderClasses() {
    Registry::Add<Camera, SpriteAtlas, SpriteRenderer, ParticleSystem, TrailRenderer, WorldText>();
    Application::Seen.Add(&ParticleSystem::CatchUpAll);
}

}  // namespace engine
