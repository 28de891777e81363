#pragma once

#include "engine/scene/scene.h"

namespace app {

/// What the game does at launch before any scene exists.
class SnakeBootstrap {
public:
    /// Has a worker make a web request that is never sent, so that the first real one does not pay for the set-up.
    static void OnSubsystemRegistration();
    /// Arranges for the frame rate to be chosen when the scene "main" first loads.
    static void Starter();

private:
    static void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode mode);

    static inline engine::ListenerId _sceneListener = engine::ListenerId::None;
};

}  // namespace app
