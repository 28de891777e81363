/*
 * Brings the app up in a fixed order on waking, then hands frame, pause and quit events on. The
 * context is published first because later steps look it up globally.
 */
#include "app/context/application_context.h"

#include "app/input/back_button_service.h"
#include "app/threading/dispatcher.h"

namespace app {

void ApplicationContext::OnAwake() {
    GlobalContext::Set(this);
    GlobalDispatcher::Init();
    if (!_playerSettings) _playerSettings = &engine::AssetObject::Load<PlayerSettingsData>("objects/PlayerSettings");
    // Reads the version code through the global context, so the context and its settings must both
    // be in place; otherwise it would come out as 0.
    ApplicationInfo::AutoSetup();
    BuildInfo::SetBuildNumber(_playerSettings->BuildNumberForCurrentPlatform());

    if (!Features) return;
    Features->OnAwake();
    Features->Init(this);
}

void ApplicationContext::Update() {
    GlobalDispatcher::RunQueue();
}

void ApplicationContext::OnApplicationPause(bool isPaused) {
    BackButtonService::TryToSetPaused(isPaused);
    if (!Features) return;
    if (isPaused) {
        Features->Pause();
    } else {
        Features->Resume();
    }
}

void ApplicationContext::OnApplicationQuit() {
    GlobalContext::Set(nullptr);
}

void GameContext::OnAwake() {
    ApplicationContext::OnAwake();
    IsInitialized = true;
}

void GameContext::OnDestroy() {
    // A duplicate that is destroyed on waking is not the registered instance and must leave the
    // real one registered.
    if (IsRegisteredInstance()) ResetInstance();
}

}  // namespace app
