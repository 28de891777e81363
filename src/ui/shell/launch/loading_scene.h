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
    /// Lets taps through at once, and switches its object off when it has faded.
    void FadeAway();

    // Both go from opaque to clear; the callback may be empty.
    static Routine FadeOutSpriteRenderer(Ref<engine::SpriteRenderer> renderer, float seconds,
                                         std::function<void()> callback);
    static Routine FadeOutCanvas(Ref<engine::CanvasGroup> group, float seconds, std::function<void()> callback);

private:
    void Start() override { StartRoutine(LoadNextScene()); }

    Routine LoadNextScene();

    std::string _nextSceneName;
    float _fadeOutDuration = 0.3f;
    Ref<engine::SceneObject> _loadingCircle;
    Ref<engine::CanvasGroup> _graphics;

    DESCRIBE(LoadingSceneController, (engine::Component), _nextSceneName, _fadeOutDuration, _loadingCircle, _graphics)
};

/// In the main scene: takes away what is left of the loading scene, once there is a menu to see behind it.
class LoadingSceneDestroyer : public engine::Component {
    void Start() override { StartRoutine(RemoveAfterLogin()); }

    Routine RemoveAfterLogin();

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
