#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"

namespace sdk {

class PlatformSdk;

/// Carries the frames and the quit notice to the SDK, from an object that outlives every scene.
class HalvaneGamesSdkTicker : public engine::Component {
public:
    engine::Event<> OnUpdate;
    engine::Event<> OnAppQuit;

    static HalvaneGamesSdkTicker& Create();

    void Update() override { OnUpdate.Invoke(); }
    void OnApplicationQuit() override { OnAppQuit.Invoke(); }
};

/// Where the SDK leaves what an editor would undo on leaving play mode. The shipped game never does.
class EditorPlayModeCleanup {
public:
    static void Add(const std::function<void()>& /*action*/) {}
};

class InitializationBase {
public:
    /// Installs the platform as HalvaneGamesSdk::Instance and sets it going.
    static void Initialize(const std::shared_ptr<PlatformSdk>& sdk);
};

/// The SDK's start-up, which runs before the first scene loads.
class Initialization {
public:
    static void Initialize();
    /// The Android platform when there is a Java side, else the one that does nothing.
    static std::shared_ptr<PlatformSdk> CreateSdk();
};

}  // namespace sdk
