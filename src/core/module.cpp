#include "core/module.h"

#include "core/runtime/active_scene.h"
#include "core/runtime/on_enable_runner.h"
#include "core/runtime/routine_runner.h"
#include "core/runtime/scene_lord.h"
#include "engine/app/application.h"
#include "engine/scene/registry.h"

namespace core {

void RegisterClasses() {
    engine::Registry::Add<ActiveScene, RoutineRunner, OnEnableRunner, SceneLord>();
}

void AddStartupHooks() {
    using engine::Application;
    using enum engine::StartupPhase;
    Application::AddStartupHook(SubsystemRegistration, &ActiveScene::StaticInit);
    Application::AddStartupHook(AfterCodeLoaded, &ActiveScene::RegisterActiveSceneListener);
}

}  // namespace core
