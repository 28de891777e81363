/*
 * Tracks whether a pad is connected and passes the stick's value to the match as a direction. A
 * device change pairs or unpairs the pad, refreshes the flag in ControllerHelper and then tells
 * the listeners. ControllerMovement listens to the move action for as long as it is enabled.
 */
#include "game/controls/gamepad.h"

#include "game/controls/input_manager.h"
#include "game/match/core_game_controller.h"

namespace game {

// Changes are all that OnDeviceChange hears of, so pads that are already there are counted here.
void ControllerConnectionManager::Awake() {
    ControllerHelper::SetIsControllerConnected(engine::Gamepads::IsAnyConnected());
}

void ControllerConnectionManager::OnEnable() {
    engine::Gamepads::Changed.Add(this, &ControllerConnectionManager::OnDeviceChange);
}

void ControllerConnectionManager::OnDisable() {
    engine::Gamepads::Changed.RemoveAll(this);
}

void ControllerConnectionManager::OnDeviceChange(engine::GamepadId device, engine::DeviceChange change) {
    if (change == engine::DeviceChange::Added) {
        InputManager::Current->PairDevice(device);
    } else {
        InputManager::Current->UnpairDevice(device);
    }
    // Another pad may still be there when one goes.
    ControllerHelper::SetIsControllerConnected(engine::Gamepads::IsAnyConnected());
    // Comes after the flag is set, so a listener that asks ControllerHelper gets the new answer.
    OnControllerConnectionChange.Invoke(ControllerHelper::IsControllerConnected());
}

void ControllerMovement::OnEnable() {
    MoveAction = InputManager::Current->GetAction(InputActionConstants::MoveSnake);
    if (!MoveAction) return;
    MoveAction->performed.Add(this, &ControllerMovement::OnMove);
    // The same handler takes both events, so the match also hears when the stick is let go.
    MoveAction->cancelled.Add(this, &ControllerMovement::OnMove);
}

void ControllerMovement::OnDisable() {
    if (!MoveAction) return;
    MoveAction->performed.RemoveAll(this);
    MoveAction->cancelled.RemoveAll(this);
}

void ControllerMovement::OnMove(const engine::InputAction& action) {
    CoreGameController* match = CoreGameController::current;
    if (match && !match->DisableUserControl) match->setPlayerDirection(action.Value());
}

}  // namespace game
