#pragma once

#include "engine/input/gamepads.h"
#include "engine/scene/component.h"

namespace engine {
class InputAction;
}

namespace game {

/// Whether a pad is connected, as the connection manager last heard it.
class ControllerHelper {
public:
    static bool IsControllerConnected() { return _isControllerConnected; }
    static void SetIsControllerConnected(bool isConnected) { _isControllerConnected = isConnected; }

private:
    static inline bool _isControllerConnected = false;
};

/// Gives each pad that is plugged in to the player, and tells the game whether there is one.
class ControllerConnectionManager : public engine::Component {
public:
    static constexpr int ExecutionOrder = -890;
    /// A pad came or went; the value is whether any is connected now.
    static inline engine::Event<bool> OnControllerConnectionChange;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDeviceChange(engine::GamepadId device, engine::DeviceChange change);

    DESCRIBE(ControllerConnectionManager, (engine::Component))
};

/// Steers the player's snake with the stick. Its object is active while a pad is connected.
class ControllerMovement : public engine::Component {
    void OnEnable() override;
    void OnDisable() override;
    void OnMove(const engine::InputAction& action);

    Ref<engine::InputAction> MoveAction;

    DESCRIBE(ControllerMovement, (engine::Component))
};

}  // namespace game
