/*
 * Drives a virtual mouse and its picture from a pad, and sets how buttons show a press. Refresh
 * alone decides whether the cursor is usable, and it runs again whenever the connection, the match
 * state or the SDK's screens change. While it is on, MoveCursor turns the stick into a position
 * after each input update, and OnTap turns the tap action into a press or a release.
 */
#include "game/controls/cursor_controller.h"

#include "app/context/log.h"
#include "app/device/device_info.h"
#include "engine/animation/animator.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "game/controls/gamepad.h"
#include "game/controls/input_manager.h"
#include "game/match/core_game_controller.h"
#include "sdk/identity/halvane_sdk_event_bridge.h"

namespace game {
namespace {

using engine::VirtualMouse;
using sdk::HalvaneSdkEventBridge;

constexpr float DeadZone = 0.08f;
constexpr float PixelsPerSecond = 1000;

// Takes one axis at a time, so slight drift on one does not bend a movement along the other. Speed
// is not rescaled past the dead zone: 0.08 gives 0, 0.09 gives 90 and 0.5 gives 500 pixels per
// second.
float Speed(float deflection) {
    return std::abs(deflection) <= DeadZone ? 0 : deflection * PixelsPerSecond;
}

}  // namespace

bool CursorController::AllowControllerInputOverride() {
    return InputManager::Current->allowControllerInputOverride();
}

void CursorController::OnEnable() {
    NavigateAction = InputManager::Current->GetAction(InputActionConstants::MoveVirtualMouse);
    TapVirtualMouseAction = InputManager::Current->GetAction(InputActionConstants::TapVirtualMouse);
    if (TapVirtualMouseAction) {
        TapVirtualMouseAction->started.Add(this, &CursorController::OnTap);
        // One handler serves both events, because it reads from the action whether it is pressed.
        TapVirtualMouseAction->cancelled.Add(this, &CursorController::OnTap);
    }
    engine::Input::AfterUpdate.Add(this, &CursorController::MoveCursor);
    HalvaneSdkEventBridge::OnHalvaneUIVisibleCallbacks.Add(this, [this] { SetSdkUiVisible(true); });
    HalvaneSdkEventBridge::OnHalvaneUIHiddenCallbacks.Add(this, [this] { SetSdkUiVisible(false); });
    ControllerConnectionManager::OnControllerConnectionChange.Add(this, [this](bool) { Refresh(); });
    app::GlobalObserver::AddObserver<OnGameStateChangedEvent>(this, &CursorController::OnGameStateChanged);
}

// Takes back what OnEnable added, or a disabled component would still be called, and enabling it
// again would add its handlers twice.
void CursorController::OnDisable() {
    if (TapVirtualMouseAction) {
        TapVirtualMouseAction->started.RemoveAll(this);
        TapVirtualMouseAction->cancelled.RemoveAll(this);
    }
    engine::Input::AfterUpdate.RemoveAll(this);
    HalvaneSdkEventBridge::OnHalvaneUIVisibleCallbacks.RemoveAll(this);
    HalvaneSdkEventBridge::OnHalvaneUIHiddenCallbacks.RemoveAll(this);
    ControllerConnectionManager::OnControllerConnectionChange.RemoveAll(this);
    app::GlobalObserver::RemoveObserver<OnGameStateChangedEvent>(this, &CursorController::OnGameStateChanged);
    // Nothing is left listening that could switch the mouse off later.
    VirtualMouse::SetEnabled(false);
}

void CursorController::Start() {
    Refresh();
}

void CursorController::SetSdkUiVisible(bool isVisible) {
    // Remembered because Refresh also runs for other reasons, and must not bring the cursor back
    // over an SDK screen.
    _isSdkUiVisible = isVisible;
    Refresh();
}

void CursorController::Refresh() {
    const CoreGameController* match = CoreGameController::current;
    // With no match controller this is false, and the cursor stays off.
    const bool isInMenus = match && match->state() != gameState::inGame;
    const bool isUsable = ControllerHelper::IsControllerConnected() && isInMenus && !_isSdkUiVisible;
    VirtualMouse::SetEnabled(isUsable);
    cursorTransform->SetActive(isUsable);
    // The picture keeps its place while hidden, so the mouse resumes from there and the two agree.
    if (isUsable) VirtualMouse::SetPosition(cursorTransform->Position());
}

void CursorController::MoveCursor() {
    if (!VirtualMouse::IsEnabled() || !NavigateAction || !AllowControllerInputOverride()) return;

    const Vec2 stick = NavigateAction->Value();
    // At full deflection, a sensitivity of 1 and a frame of 0.02 s, the step is 1000 * 0.02 = 20
    // pixels.
    const Vec2 step = Vec2(Speed(stick.x), Speed(stick.y)) * cursorSpeedSensitivity * engine::Time::DeltaTime();
    const engine::Rect2 limits = canvas->PixelRect();
    // Limited before either is set, so the mouse and the picture stop together at the canvas's
    // edge.
    const Vec2 position = glm::clamp(VirtualMouse::Position() + step, limits.Min(), limits.Max());
    VirtualMouse::SetPosition(position);
    cursorTransform->SetPosition({position, 0});
}

void CursorController::OnTap(const engine::InputAction& action) {
    // A release always counts, or a press from before an alert would stay down.
    if (VirtualMouse::IsEnabled()) VirtualMouse::SetPressed(action.IsPressed() && AllowControllerInputOverride());
}

bool ButtonPressedBehaviour::IsLowEndDevice() {
    return app::RamHelper::IsLowEndDevice();
}

void ButtonPressedBehaviour::Awake() {
    auto* button = Owner().GetComponent<engine::Button>();
    if (!button) return app::DebugLog::Verbose("ButtonPressedBehaviour has no button");

    // The animated press needs both an animator and a device that is not low-end.
    const bool isAnimated = Owner().GetComponent<engine::Animator>() && !IsLowEndDevice();
    button->transition = isAnimated ? engine::Transition::Animation : engine::Transition::ColorTint;
}

}  // namespace game
