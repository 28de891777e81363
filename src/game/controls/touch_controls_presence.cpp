/*
 * Fades the touch controls in when the player points and out when the keys or the pad take over.
 * Each frame Notice updates the input manager's record of how the player plays, and Update then
 * moves the groups a step towards that.
 */
#include "game/controls/touch_controls_presence.h"

#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/ui/canvas/canvas.h"
#include "game/controls/input_manager.h"

namespace game {
namespace {

/// A mouse that only trembles on the desk is not a player reaching for it.
constexpr float MouseMoveThreshold = 12;

bool IsHeld(std::string_view actionName) {
    const engine::InputAction* action = engine::InputActions::Find(actionName);
    return action && action->IsPressed();
}

/// Kept by the input manager, which stays from one match to the next.
bool IsTouchPlayer() {
    return !InputManager::Current || InputManager::Current->isTouchPlayer;
}

}  // namespace

void TouchControlsPresence::OnEnable() {
    _lastMousePosition = engine::Input::MousePosition();
    // Set at once, so that a match does not open with a fade.
    for (engine::CanvasGroup* group : _groups) group->alpha = IsTouchPlayer() ? 1.f : 0.f;
}

void TouchControlsPresence::Notice() {
    const Vec2 mouse = engine::Input::MousePosition();
    const bool isMouseMoving = glm::distance(mouse, _lastMousePosition) > MouseMoveThreshold;
    // Kept until the threshold is passed, so slow movement adds up: at 5 pixels a frame, the third
    // frame reaches 15 and counts.
    if (isMouseMoving) _lastMousePosition = mouse;
    const bool isPointing =
        !engine::Input::Touches().empty() || isMouseMoving || engine::Input::IsDown(engine::MouseButton::Right);
    if (!InputManager::Current) return;
    // Pointing wins over a held key, and when there is neither the last answer stands.
    if (isPointing) {
        InputManager::Current->isTouchPlayer = true;
    } else if (IsHeld(InputActionConstants::MoveSnake) || IsHeld(InputActionConstants::UseBoost)) {
        InputManager::Current->isTouchPlayer = false;
    }
}

void TouchControlsPresence::Update() {
    Notice();
    const float target = IsTouchPlayer() ? 1.f : 0.f;
    // Unscaled time lets the fade go on while the game's time is slowed or stopped. A fade of 0.25
    // seconds at 0.05 a frame takes five steps of 0.2; a length of zero jumps straight to the
    // target.
    const float step = _fadeSeconds > 0 ? engine::Time::UnscaledDeltaTime() / _fadeSeconds : 1.f;
    for (engine::CanvasGroup* group : _groups) {
        group->alpha =
            target > group->alpha ? std::min(target, group->alpha + step) : std::max(target, group->alpha - step);
    }
}

}  // namespace game
