/*
 * Runs the launch as a chain of states: the first logo fades into the second, whose end or
 * dismissal leads to loading. Loading asks for player access, and the answer arrives as an event
 * that opens the next scene. PlayLaunchScreen is the one place that changes the state, and flags
 * keep repeated taps and answers from acting twice.
 */
#include "ui/shell/launch/launch_screen_controller.h"

#include "app/time/game_time.h"
#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/identity/halvane_sdk_center.h"
#include "sdk/identity/halvane_sdk_event_bridge.h"
#include "ui/sound_manager.h"

namespace ui {

using sdk::HalvaneSdkEventBridge;

void LaunchScreenController::Awake() {
    app::GameTime::SetLaunchScreenWatchTimeStart(static_cast<float>(engine::Time::RealNow()));
}

void LaunchScreenController::OnEnable() {
    // Both answers lead to the same handler. OnDisable must remove the same pairs, or the bridge
    // would keep calling this component.
    HalvaneSdkEventBridge::OnAccessNew.Add(this, &LaunchScreenController::LoadNextScene);
    HalvaneSdkEventBridge::OnAccessOk.Add(this, &LaunchScreenController::LoadNextScene);
}

void LaunchScreenController::OnDisable() {
    HalvaneSdkEventBridge::OnAccessNew.Remove(this, &LaunchScreenController::LoadNextScene);
    HalvaneSdkEventBridge::OnAccessOk.Remove(this, &LaunchScreenController::LoadNextScene);
}

Routine LaunchScreenController::BeginNextFrame() {
    co_await engine::NextFrame();
    PlayLaunchScreen(LaunchScreenState::Halvane);
}

void LaunchScreenController::PlayLaunchScreen(LaunchScreenState state) {
    // Each state takes a fresh tap, so one spent on the first logo doesn't block skipping the
    // second.
    _isPressed = false;
    _currentState = state;
    switch (state) {
        case LaunchScreenState::None: break;
        case LaunchScreenState::Halvane:
            // The delay and the fade both last 1.2 seconds, so the second logo appears about 2.4
            // seconds after this.
            engine::UiTweens::Fade(_halvaneImage.Get(), 0, GetHalvaneScreenDelay())
                .SetDelay(GetHalvaneScreenDelay())
                .OnComplete([this] { PlayLaunchScreen(LaunchScreenState::Orvane); });
            break;
        case LaunchScreenState::Orvane:
            OrvanePanel->SetActive(true);
            if (SoundManager::HasSfx()) OrvaneSound->Play();
            break;
        case LaunchScreenState::Loading:
            _loadingScreen->SetActive(true);
            sdk::HalvaneSdkCenter::Current->RequestPlayerAccess();
            break;
    }
}

void LaunchScreenController::OrvaneLaunchScreenEnd() {
    // A tap and the animation's end can both arrive here; the check keeps access from being
    // requested twice.
    if (_currentState != LaunchScreenState::Loading) PlayLaunchScreen(LaunchScreenState::Loading);
}

void LaunchScreenController::OnLaunchScreenButtonPressed() {
    if (std::exchange(_isPressed, true)) return;
    // Without the stored key, as on a first launch, the tap is ignored and the second logo plays
    // to its end.
    if (_currentState != LaunchScreenState::Orvane || !engine::Preferences::HasKey(FirstLaunchFlag)) return;
    OrvanePanel->SetActive(false);
    OrvaneSound->Stop();
    OrvaneLaunchScreenEnd();
}

void LaunchScreenController::LoadNextScene() {
    // A new player is announced twice: as new, and as let in.
    if (std::exchange(_isLeaving, true)) return;
    // Goes by build order, so the scene to open must directly follow this one there.
    engine::Scenes::Load(engine::Scenes::Active().BuildIndex() + 1);
    app::GameTime::SetLaunchScreenWatchTimeEnd(static_cast<float>(engine::Time::RealNow()));
    // Only the key's presence is tested here, not its value.
    engine::Preferences::SetInt(FirstLaunchFlag, 1);
}

}  // namespace ui
