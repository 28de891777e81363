#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace liveevents {

/// An event's vignette over the arena. Without an event it has no picture.
class BackgroundOverlay : public engine::Component {
public:
    static inline Ref<BackgroundOverlay> Current;

    void ScaleToCamera(const engine::Camera* /*camera*/) {}
    void SetupOverlayConfig() {}

private:
    void Awake() override { Current = this; }

    DESCRIBE(BackgroundOverlay, (engine::Component))
};

/// An event's ornaments in the corners of the menus. Without an event there are none.
class LiveEventCustomOverlay : public engine::Component {
public:
    static constexpr int ExecutionOrder = -280;

    static inline Ref<LiveEventCustomOverlay> current;

    void EnableCustomOverlay(bool /*isEnabled*/) {}

private:
    void Awake() override { current = this; }

    DESCRIBE(LiveEventCustomOverlay, (engine::Component))
};

}  // namespace liveevents
