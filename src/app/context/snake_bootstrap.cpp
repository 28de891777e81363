/*
 * Warms up web requests on a worker and chooses the frame rate once "main" has loaded. Starter
 * adds the scene listener, and OnSceneLoaded removes it at the first match, so later loads of
 * "main" change nothing.
 */
#include "app/context/snake_bootstrap.h"

#include "app/context/application_info.h"
#include "app/context/global_context.h"
#include "app/device/device_info.h"
#include "app/device/display.h"
#include "engine/base/threads.h"
#include "engine/net/web_request.h"

namespace app {

void SnakeBootstrap::OnSubsystemRegistration() {
    engine::ThreadPool::Run([] {
        // The preload is optional, so a standard exception ends here as a log entry.
        try {
            engine::WebRequest::Get("http://localhost");
        } catch (const std::exception& error) {
            engine::LogError("An error has occurred while preloading the {}. Details: {}", "WebRequest", error.what());
        }
    });
}

void SnakeBootstrap::Starter() {
    _sceneListener = engine::Scenes::SceneLoaded.Add(&OnSceneLoaded);
}

void SnakeBootstrap::OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode) {
    if (scene.Name() != "main") return;
    engine::Scenes::SceneLoaded.Remove(_sceneListener);

    if (BuildInfo::IsDebugBuild() && RamHelper::Has512MBRamOrLess()) {
        FrameRateHelper::SetTargetFrameRateTo30FPS();
    } else if (IContext* context = GlobalContext::Get()) {
        // This choice is a routine that may wait for frames, so it needs a host; without a context
        // the frame rate stays as it was.
        context->StartRoutine(FrameRateHelper::SetTargetFrameRateTo60FPS());
    }
}

}  // namespace app
