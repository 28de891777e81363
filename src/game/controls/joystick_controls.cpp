/*
 * Draws a joystick's knob and turns the finger's offset from the centre into a direction.
 * MovementControl picks the finger and calls begin, move and end; begin must set joyPosition,
 * since the other two work from it. The floating joystick differs in where its centre comes from
 * and in when its pad shows.
 */
#include "game/controls/joystick_controls.h"

#include "devtools/cheats/new_cheat_manager.h"
#include "engine/base/clock.h"
#include "engine/render/screen.h"
#include "engine/ui/layout/rect_transform.h"
#include "game/match/core_game_controller.h"
#include "game/view/camera_controller.h"

namespace game {
namespace {

constexpr float RadiusPerScreenWidth = 0.03125f;
/// Units a second.
constexpr float SpectatorSpeed = 75;

}  // namespace

// On a screen 1920 wide the rim is at 60 pixels: a finger 100 to the right puts the knob at (60,
// 0), one 30 to the right at (1, 0).
Vec2 JoystickKnobOffset(Vec2 displacement) {
    const float maxDistance = static_cast<float>(engine::Screen::Width()) * RadiusPerScreenWidth;
    return engine::Normalized(displacement) * (glm::length(displacement) < maxDistance ? 1 : maxDistance);
}

void FixedJoystickControl::OnEnable() {
    MovementControl::OnEnable();
    engine::RectTransform::Of(*joystickInner).SetAnchoredPosition(Vec2(0));
}

void FixedJoystickControl::UpdateControlTouchBegin(const engine::Touch&) {
    // Read afresh for each touch, so a joystick that was moved in the meantime still steers from
    // its middle.
    joyPosition = Owner().Parent()->Position();
}

void FixedJoystickControl::UpdateControlTouchMove(const engine::Touch& touch) {
    const Vec2 displacement = touch.position - joyPosition;
    joystickInner->SetPosition({joyPosition + JoystickKnobOffset(displacement), 0});
    // The match gets the finger's whole displacement, not the knob's limited one.
    MovePlayer(displacement);
}

void FixedJoystickControl::UpdateControlTouchEnd() {
    joystickInner->SetPosition({joyPosition, 0});
    gameController->setPlayerDirection(Vec2(0));
}

void FixedJoystickControl::MovePlayer(Vec2 displacement) const {
    const devtools::NewCheatManager* cheats = devtools::NewCheatManager::Current;
    if (!cheats || !cheats->IsInSpectatorMode()) return gameController->setPlayerDirection(displacement);

    if (engine::SceneObject* target = cameraController::current->followObject) {
        // Scaling by the frame's time keeps the speed the same at any frame rate: a frame of 0.02
        // seconds moves the target 1.5 units, however far out the finger is.
        const Vec2 step = engine::Normalized(displacement) * SpectatorSpeed * engine::Time::DeltaTime();
        target->SetPosition(target->Position() + Vec3(step, 0));
    }
}

void FloatingJoystickControl::OnEnable() {
    FixedJoystickControl::OnEnable();
    joyPad->SetActive(false);
}

void FloatingJoystickControl::UpdateControlTouchBegin(const engine::Touch& touch) {
    // The centre is where the finger lands, so there is no displacement until it travels.
    joyPosition = touch.position;
    joyPad->SetActive(true);
    joyPad->SetPosition({joyPosition, 0});
}

void FloatingJoystickControl::UpdateControlTouchEnd() {
    FixedJoystickControl::UpdateControlTouchEnd();
    joyPad->SetActive(false);
}

}  // namespace game
