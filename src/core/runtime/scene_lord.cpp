/*
 * Loads scenes additively by build index and, for one load at a time, activates the arrival and
 * can unload the scene it replaces. s_CurrentLoadAsync marks that load as taken until the
 * completed handler runs.
 */
#include "core/runtime/scene_lord.h"

#include "core/logging/konsole.h"
#include "engine/app/application.h"
#include "engine/scene/scene.h"

namespace core {

using engine::Scenes;

namespace {

engine::Scene* FindLoaded(int buildIndex) {
    for (engine::Scene* scene : Scenes::All()) {
        if (scene->BuildIndex() == buildIndex && scene->IsLoaded()) return scene;
    }
    return nullptr;
}

}  // namespace

void SceneLord::AppQuit() {
    engine::Application::Quit();
}

void SceneLord::AddScene(int index) {
    Scenes::Load(index, engine::LoadSceneMode::Additive);
}

void SceneLord::LoadAndActivate(int index, bool unloadPrevious) {
    // While scene 3 is on its way, a second request for 3 returns silently and the first one's
    // unloadPrevious stands; a request for 4 is dropped with a warning.
    if (index == s_CurrentLoadAsync) return;
    if (s_CurrentLoadAsync >= 0) {
        Konsole::WarnOnce(fmt::format("Already loading scene #{0}, can't queue another one!", s_CurrentLoadAsync),
                          Current);
        return;
    }
    Scenes::Load(index, engine::LoadSceneMode::Additive)->completed.Add([index, unloadPrevious] {
        // Cleared before the early return below, which would otherwise block all later loads.
        s_CurrentLoadAsync = -1;
        // Read on arrival, so the scene to unload is the one active by then, not at the request.
        engine::Scene& previous = Scenes::Active();
        engine::Scene* loaded = FindLoaded(index);
        if (!loaded || loaded == &previous) return;
        Scenes::SetActive(*loaded);
        if (unloadPrevious) Scenes::Unload(previous);
    });
    s_CurrentLoadAsync = index;
}

}  // namespace core
