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

}  // namespace

void TouchControlsPresence::OnEnable() {
    _lastMousePosition = engine::Input::MousePosition();
    for (engine::CanvasGroup* group : _groups) group->alpha = _isTouchPlayer ? 1.f : 0.f;
}

void TouchControlsPresence::Notice() {
    const Vec2 mouse = engine::Input::MousePosition();
    const bool isMouseMoving = glm::distance(mouse, _lastMousePosition) > MouseMoveThreshold;
    if (isMouseMoving) _lastMousePosition = mouse;
    const bool isPointing = !engine::Input::Touches().empty() || isMouseMoving ||
                            engine::Input::IsDown(engine::MouseButton::Right);
    if (isPointing) {
        _isTouchPlayer = true;
    } else if (IsHeld(InputActionConstants::MoveSnake) || IsHeld(InputActionConstants::UseBoost)) {
        _isTouchPlayer = false;
    }
}

void TouchControlsPresence::Update() {
    Notice();
    const float target = _isTouchPlayer ? 1.f : 0.f;
    const float step = _fadeSeconds > 0 ? engine::Time::UnscaledDeltaTime() / _fadeSeconds : 1.f;
    for (engine::CanvasGroup* group : _groups) {
        group->alpha = target > group->alpha ? std::min(target, group->alpha + step) : std::max(target, group->alpha - step);
    }
}

}  // namespace game
