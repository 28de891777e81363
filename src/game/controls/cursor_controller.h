#pragma once

#include "engine/scene/component.h"

namespace engine {
class Canvas;
class InputAction;
}  // namespace engine

namespace game {

struct OnGameStateChangedEvent;

/// Lets a pad point and click in the menus. The cursor shows while a pad is connected, except during play and under the
/// games SDK's own screens.
class CursorController : public engine::Component {
public:
    static bool AllowControllerInputOverride();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OnGameStateChanged(const OnGameStateChangedEvent&) { Refresh(); }
    void SetSdkUiVisible(bool isVisible);
    /// Switches the virtual mouse and its picture on or off.
    void Refresh();
    void MoveCursor();
    void OnTap(const engine::InputAction& action);

    Ref<engine::SceneObject> cursorTransform;
    Ref<engine::Canvas> canvas;
    float cursorSpeedSensitivity = 1;

    Ref<engine::InputAction> TapVirtualMouseAction;
    Ref<engine::InputAction> NavigateAction;
    bool _isSdkUiVisible = false;

    DESCRIBE(CursorController, (engine::Component), cursorTransform, canvas, cursorSpeedSensitivity)
};

/// Gives a button with an animator the animated press, and any other, or any on a low-end device, a tint.
class ButtonPressedBehaviour : public engine::Component {
public:
    static bool IsLowEndDevice();

private:
    void Awake() override;

    DESCRIBE(ButtonPressedBehaviour, (engine::Component))
};

}  // namespace game
