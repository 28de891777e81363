/*
 * Chooses the platform, publishes it as the shared instance and then connects it to the engine's
 * frames and quit notice. The main thread is set up before the platform is created.
 */
#include "sdk/initialization.h"

#include "sdk/android/android_sdk.h"
#include "sdk/base/hv_log.h"
#include "sdk/base/main_thread.h"

namespace sdk {

// Each call makes a new scene object with its own events, so a listener must be added to the very
// ticker that is returned.
HalvaneGamesSdkTicker& HalvaneGamesSdkTicker::Create() {
    engine::SceneObject& object = engine::SceneObject::Create("HalvaneGamesSdk");
    object.KeepAcrossScenes();
    return object.AddComponent<HalvaneGamesSdkTicker>();
}

void InitializationBase::Initialize(const std::shared_ptr<PlatformSdk>& sdk) {
    // First of all, since the set-up below may already make the Android side call back.
    HalvaneGamesSdk::Instance = sdk;
    sdk->SetupCrashReporter();
    // The lambda holds a shared pointer, so the platform stays alive as long as this listener
    // does, even if the instance is reset.
    HalvaneGamesSdkTicker::Create().OnUpdate.Add([sdk] { sdk->NotifyUpdate(); });
    HalvaneGamesSdkTicker::Create().OnAppQuit.Add([sdk] { sdk->NotifyAppQuit(); });
    HvLog::LogF("HalvaneGamesSdk initialized, version: {0}", sdk->GetNativeSdkVersion());
    EditorPlayModeCleanup::Add([] { HalvaneGamesSdk::Instance.reset(); });
}

void Initialization::Initialize() {
    EngineMainThread::EnsureInitialized();
    HvLog::Log("HalvaneGamesSdk BeforeSceneLoad Android Initialize");
    InitializationBase::Initialize(CreateSdk());
}

std::shared_ptr<PlatformSdk> Initialization::CreateSdk() {
    if (engine::Java::IsAvailable()) {
        HvLog::Log("HalvaneGamesSdk loading with Android APIs.");
        return std::make_shared<AndroidSdk>();
    }
    HvLog::Log("HalvaneGamesSdk loading with no-op APIs.");
    return std::make_shared<PlatformSdk>();
}

}  // namespace sdk
