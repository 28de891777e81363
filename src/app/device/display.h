#pragma once

#include "app/events/global_observer.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace app {

/// Chooses a frame rate that divides the display's evenly.
class FrameRateHelper {
public:
    static void SetTargetFrameRateTo30FPS();
    /// Any display but one of 60 Hz is first asked for its 60 Hz mode.
    static Routine SetTargetFrameRateTo60FPS();
    /// One above the rate that suits a display of that many hertz, so that the limit never costs a refresh.
    static int TargetFrameRateFor(int refreshRate);
};

/// Picks the quality level by the device's memory when it starts.
class QualitySettingsHandler : public engine::Component {
public:
    /// The level picked last. The renderer draws all levels alike.
    static inline int QualityLevel = 0;

private:
    void Start() override;

    int _lowQualityIndex = 0;
    int _highQualityLevel = 1;

    DESCRIBE(QualitySettingsHandler, (engine::Component), _lowQualityIndex, _highQualityLevel)
};

/// Scales its object to the width of a camera's view when it starts.
class CameraStretch : public engine::Component {
public:
    float Height = 1;
    float StrechFactor = 2.5f;

    /// 1 without a camera.
    float Width() const;
    void ResetProjection() { Owner().SetLocalScale({Width(), Height, 1}); }

private:
    void Start() override { ResetProjection(); }

    Ref<engine::Camera> _targetCamera;

    DESCRIBE(CameraStretch, (engine::Component), _targetCamera, Height, StrechFactor, ResetProjection)
};

struct OrientationEvent : BasicObservable<OrientationEvent> {};

/// Which ways the screen may turn, for a platform whose screen does. A window never turns.
class ScreenRotationHelper {
public:
    static inline bool IsAutorotating = false;
    static inline bool AllowsLandscape = true;
    static inline bool AllowsPortrait = false;

    static void EnableAllScreenRotation(bool enabled) { AllowsLandscape = AllowsPortrait = enabled; }
    static void EnableLandscapeRotation() { AllowsLandscape = true; }
    static void EnablePortraitRotation(bool enabled) { AllowsPortrait = enabled; }
    static void EnableAutorotate() { IsAutorotating = true; }
};

}  // namespace app
