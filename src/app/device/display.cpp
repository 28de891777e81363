/*
 * Fits the frame limit to the display, the quality level to the device's memory and an object's
 * width to a camera's view. The 60 FPS choice is a routine, so it takes effect only when a host
 * runs it.
 */
#include "app/device/display.h"

#include "app/device/device_info.h"
#include "engine/app/application.h"
#include "engine/java/java.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"

namespace app {
namespace {

constexpr int UsualRefreshRate = 60;
/// Displays list their 60 Hz mode as this, the next float above 60.
constexpr float FallbackRefreshRate = 60.0000038f;

}  // namespace

void FrameRateHelper::SetTargetFrameRateTo30FPS() {
    engine::Application::SetTargetFrameRate(30);
}

Routine FrameRateHelper::SetTargetFrameRateTo60FPS() {
    const int refreshRate = engine::Screen::RefreshRate();
    // A 60 Hz display, or one without a Java side, skips the request and the two-frame wait, so
    // its limit is set without delay.
    if (refreshRate != UsualRefreshRate && engine::Java::IsAvailable()) {
        engine::Java::CurrentActivity().Call("setPreferredDisplayRefreshRate", FallbackRefreshRate);
        co_await engine::Frames(2);
    }
    engine::Application::SetTargetFrameRate(TargetFrameRateFor(refreshRate));
}

// 144 is halved to 72 and 165 is cut to a third, 55, giving limits of 73 and 56. Unlisted rates
// get 61, which suits 120 as its half.
int FrameRateHelper::TargetFrameRateFor(int refreshRate) {
    switch (refreshRate) {
        case 72:
        case 90:
        case 96: return refreshRate + 1;
        case 144: return 72 + 1;
        case 165: return 55 + 1;
        default: return UsualRefreshRate + 1;
    }
}

void QualitySettingsHandler::Start() {
    QualityLevel = RamHelper::IsLowEndDevice() ? _lowQualityIndex : _highQualityLevel;
}

float CameraStretch::Width() const {
    // A size of 5, an aspect of 2 and a factor of 2.5 give a width of 4.
    return _targetCamera ? _targetCamera->size * engine::Screen::Aspect() / StrechFactor : 1;
}

}  // namespace app
