#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

namespace app {

/// The whole of a boot scene: a frame after it starts, it loads the next scene in its place.
class PreloadSceneManager : public engine::Component {
    void Start() override { StartRoutine(LoadNextScene()); }
    Routine LoadNextScene();

    std::string _nextSceneName;

    DESCRIBE(PreloadSceneManager, (engine::Component), _nextSceneName)
};

/// Carries a particle effect that can be switched on, and that fades out where it is when switched off.
class ParticleSystemVisualEffect : public engine::Component {
public:
    Ref<engine::SceneObject> particleSystemObject;
    /// The effect that the last Hide left behind.
    Ref<engine::SceneObject> objectToDestroy;

    /// Takes a copy of the template, stopped.
    void SetParticleSystem(const engine::SceneObject* effectTemplate);
    void Show();
    void Hide();

private:
    engine::ParticleSystem* Particles() const;

    DESCRIBE(ParticleSystemVisualEffect, (engine::Component), particleSystemObject, Show, Hide)
};

/// A label whose fill and outline are coloured apart.
class OutlinedText : public engine::Component {
public:
    Ref<engine::Text> Text;

    void SetTextColor(Color color);
    void SetTextOutlineColor(Color color);

private:
    DESCRIBE(OutlinedText, (engine::Component), Text, SetTextColor, SetTextOutlineColor)
};

}  // namespace app
