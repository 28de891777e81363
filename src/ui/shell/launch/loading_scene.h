#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class SpriteRenderer;
}  // namespace engine

namespace ui {

/// Loads the main scene and records how long that took. Its object stays on screen through the change of scene.
class LoadingSceneController : public engine::Component {
public:
    // Both go from opaque to clear; the callback may be empty.
    static Routine FadeOutSpriteRenderer(Ref<engine::SpriteRenderer> renderer, float seconds,
                                         std::function<void()> callback);
    static Routine FadeOutCanvas(Ref<engine::CanvasGroup> group, float seconds, std::function<void()> callback);

private:
    void Start() override { StartRoutine(LoadNextScene()); }

    Routine LoadNextScene();

    std::string _nextSceneName;

    DESCRIBE(LoadingSceneController, (engine::Component), _nextSceneName)
};

/// In the main scene: switches off what is left of the loading scene.
class LoadingSceneDestroyer : public engine::Component {
    void Start() override;

    DESCRIBE(LoadingSceneDestroyer, (engine::Component))
};

/// Lets a button load a scene.
class SceneLoader : public engine::Component {
public:
    std::string sceneName;

    /// Beside the open scenes.
    void loadScene();
    /// In place of them.
    void LoadScene2();

    DESCRIBE(SceneLoader, (engine::Component), sceneName, loadScene, LoadScene2)
};

}  // namespace ui
