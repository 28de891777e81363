/*
 * The fixture brings up an `AndroidHost` first and then the SDK on top of it, for tests that need
 * both.
 */
#pragma once

#include "platform/android_host.h"
#include "sdk/android/android_sdk.h"
#include "sdk/initialization.h"
#include "support/engine_test.h"

namespace sdk {

/// The SDK's Android platform, started on the desktop's stand-in.
class SdkTest : public test::EngineTest {
protected:
    SdkTest() { StartSdk(); }
    // Members are destroyed after this body, so `host` is still there while the runtime and the
    // SDK instance go.
    ~SdkTest() override {
        runtime.reset();
        HalvaneGamesSdk::Instance.reset();
    }

    void StartSdk() {
        host.emplace();
        AndroidSdk::StaticInit();
        Initialization::Initialize();
    }

    static AndroidSdk& Sdk() { return dynamic_cast<AndroidSdk&>(*HalvaneGamesSdk::Instance); }
    platform::AccessService& Access() { return host->gamesSdk.Access(); }

    std::optional<platform::AndroidHost> host;
};

}  // namespace sdk
