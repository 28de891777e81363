/*
 * Holds the bodies of a few small components: a delayed scene change, text colours and a particle
 * effect. The effect is cloned under its owner and stopped, played by Show, then detached and
 * destroyed by Hide.
 */
#include "app/scene/small_components.h"

#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/graphics/text.h"

namespace app {

Routine PreloadSceneManager::LoadNextScene() {
    // Lets the current scene have one more frame before the load begins.
    co_await engine::NextFrame();
    engine::Scenes::Load(_nextSceneName);
}

engine::ParticleSystem* ParticleSystemVisualEffect::Particles() const {
    return particleSystemObject ? particleSystemObject->GetComponent<engine::ParticleSystem>() : nullptr;
}

void ParticleSystemVisualEffect::SetParticleSystem(const engine::SceneObject* effectTemplate) {
    if (!effectTemplate) return;
    particleSystemObject = &engine::Instantiate(*effectTemplate, &Owner());
    // Keeps a template that plays on creation quiet until Show.
    if (engine::ParticleSystem* particles = Particles()) particles->Stop();
}

void ParticleSystemVisualEffect::Show() {
    engine::ParticleSystem* particles = Particles();
    if (particles && !particles->IsPlaying()) particles->Play();
}

void ParticleSystemVisualEffect::Hide() {
    if (!particleSystemObject) return;
    objectToDestroy = particleSystemObject;
    // Detached first, so that destroying the owner does not take the fading effect with it.
    objectToDestroy->SetParent(nullptr);

    engine::ParticleSystem* particles = Particles();
    if (!particles) return engine::Destroy(objectToDestroy);
    particles->Stop();
    // The lambda captures the object and not this component, which may be gone when the delay
    // ends.
    particles->Invoke([effect = objectToDestroy] { engine::Destroy(effect); }, particles->duration);
}

void OutlinedText::SetTextColor(Color color) {
    Text->color = color;
}

void OutlinedText::SetTextOutlineColor(Color color) {
    Text->outlineColor = color;
}

}  // namespace app
