/*
 * Registers this module's classes with the engine and ties its static hooks to low memory and to
 * the phases of startup.
 */
#include "core/module.h"

#include "core/device/android_bridge.h"
#include "core/device/device_spy.h"
#include "core/diagnostics/perf_gui.h"
#include "core/diagnostics/runtime_samplers.h"
#include "core/logging/konsole_asset.h"
#include "core/runtime/active_scene.h"
#include "core/runtime/on_enable_runner.h"
#include "core/runtime/routine_runner.h"
#include "core/runtime/scene_lord.h"
#include "core/text/recycled_string_builder.h"
#include "engine/app/application.h"
#include "engine/scene/registry.h"

namespace core {

void RegisterClasses() {
    engine::Registry::Add<KonsoleAsset, ActiveScene, RoutineRunner, OnEnableRunner, SceneLord, RuntimeSamplers,
                          PerfGUI>();
}

void AddStartupHooks() {
    using engine::Application;
    using enum engine::StartupPhase;
    Application::LowMemory.Add(&RecycledStringBuilder::OnLowMemory);
    // The reset has to come before any scene loads: run later, it would erase the birthdays
    // already recorded and halt routines already queued.
    Application::AddStartupHook(SubsystemRegistration, &ActiveScene::StaticInit);
    Application::AddStartupHook(SubsystemRegistration, &DeviceSpy::StaticInit);
    // From here on the hub hears of scenes, and the first change of the active scene creates it.
    Application::AddStartupHook(AfterCodeLoaded, &ActiveScene::RegisterActiveSceneListener);
    Application::AddStartupHook(AfterSceneLoad, &AndroidBridge::OnAppLaunch);
}

}  // namespace core
