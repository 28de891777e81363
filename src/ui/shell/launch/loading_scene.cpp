#include "ui/shell/launch/loading_scene.h"

#include "app/context/log.h"
#include "app/time/game_time.h"
#include "engine/base/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/canvas.h"
#include "game/match/core_game_controller.h"
#include "game/match/game_state.h"

namespace ui {
namespace {

using engine::Time;

constexpr std::string_view LogTag = "Loading";
constexpr float ReadyToActivate = 0.9f;

}  // namespace

Routine LoadingSceneController::LoadNextScene() {
    co_await engine::NextFrame();

    Owner().KeepAcrossScenes();
    const std::shared_ptr<engine::SceneLoad> load = engine::Scenes::Load(_nextSceneName);
    load->allowActivation = false;
    co_await engine::EndOfFrame();
    while (load->progress < ReadyToActivate) {
        app::Log::Verbose(LogTag, "Load Scene not done");
        co_await engine::EndOfFrame();
    }
    load->allowActivation = true;
    // From start-up, as the launch screen's times are: the launch's analytics take the launch screen's time from this
    // one to tell the loading apart, which only works when the loading time holds it.
    app::GameTime::SetLoadingTime(static_cast<float>(Time::RealNow()));
}

Routine LoadingSceneController::FadeOutSpriteRenderer(Ref<engine::SpriteRenderer> renderer, float seconds,
                                                      std::function<void()> callback) {
    for (float alpha = 1; alpha >= 0; alpha -= Time::DeltaTime() / seconds) {
        renderer->color.a = alpha;
        co_await engine::NextFrame();
    }
    renderer->color.a = 0;
    if (callback) callback();
}

Routine LoadingSceneController::FadeOutCanvas(Ref<engine::CanvasGroup> group, float seconds,
                                              std::function<void()> callback) {
    for (float alpha = 1; alpha >= 0; alpha -= Time::DeltaTime() / seconds) {
        group->alpha = alpha;
        co_await engine::NextFrame();
    }
    if (callback) callback();
}

void LoadingSceneController::FadeAway() {
    _loadingCircle->SetActive(false);
    _graphics->blocksHits = false;
    StartRoutine(FadeOutCanvas(_graphics, _fadeOutDuration, [this] { Owner().SetActive(false); }));
}

Routine LoadingSceneDestroyer::RemoveAfterLogin() {
    do {
        co_await engine::NextFrame();
    } while (game::CoreGameController::IsInState(game::gameState::onHalvaneProfileInitialLogin));

    if (engine::SceneObject* screen = engine::SceneObject::FindWithTag("LoadingScreen")) {
        // At once: a fade would hold the menu behind it for a third of a second.
        screen->SetActive(false);
    } else {
        app::Log::Verbose(LogTag, "There is no loading screen to switch off");
    }
}

void SceneLoader::loadScene() {
    engine::Scenes::Load(sceneName, engine::LoadSceneMode::Additive);
}

void SceneLoader::LoadScene2() {
    engine::Scenes::Load(sceneName);
}

}  // namespace ui
