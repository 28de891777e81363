/*
 * Registers the SDK's scene components and hooks its start-up into two engine phases: static state
 * is reset or prepared at subsystem registration, and the SDK itself starts before the first
 * scene.
 */
#include "sdk/module.h"

#include "engine/app/application.h"
#include "engine/scene/registry.h"
#include "game/match/game_state.h"
#include "sdk/android/android_sdk.h"
#include "sdk/base/main_thread.h"
#include "sdk/identity/halvane_sdk_center.h"
#include "sdk/identity/halvane_ui_visibility_listener.h"
#include "sdk/initialization.h"

namespace sdk {

void RegisterClasses() {
    engine::Registry::Add<HalvaneSdkCenter, HalvaneUIVisibilityListener>();
}

void AddStartupHooks() {
    using engine::Application;
    using engine::StartupPhase;
    Application::AddStartupHook(StartupPhase::SubsystemRegistration, AndroidSdk::StaticInit);
    Application::AddStartupHook(StartupPhase::SubsystemRegistration, ResponseManager::StaticInit);
    Application::AddStartupHook(StartupPhase::BeforeSceneLoad, EngineMainThread::Initialize);
    // Initialization::Initialize also ensures the main thread is set up as its own first step.
    Application::AddStartupHook(StartupPhase::BeforeSceneLoad, Initialization::Initialize);
}

}  // namespace sdk
