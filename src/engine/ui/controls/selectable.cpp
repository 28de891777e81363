/*
 * Pointer events only record two flags here. LateUpdate derives the state from them once a frame
 * and calls Show when the state or the transition has changed, so several events within a frame
 * end in one visible change. OnDisable drops the flags and the look, and OnEnable shows the state
 * afresh.
 */
#include "engine/ui/controls/selectable.h"

#include "engine/base/clock.h"
#include "engine/scene/kinds.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/event_system.h"

namespace engine {
namespace {

constexpr float ZoomPerSecond = 1.2f;

}  // namespace

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable && EventSystem::Selected() == &Owner()) EventSystem::SetSelected(nullptr);
}

bool Selectable::IsInteractable() const {
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        const CanvasGroup* group = ComponentOfKind<CanvasGroup>(*object);
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return _interactable;
}

ControlState Selectable::State() const {
    // Only the control's own switch counts here. A group above that blocks input stops new presses
    // but does not give the Disabled look.
    if (!_interactable) return ControlState::Disabled;
    return _isDown && _isPointerInside ? ControlState::Pressed : ControlState::Normal;
}

Image* Selectable::TargetGraphic() const {
    return _targetGraphic ? _targetGraphic.Get() : Owner().GetComponent<Image>();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    // A press that begins while input is blocked stays unshown, even if the control is unblocked
    // before the finger lifts.
    _isDown = IsInteractable();
}

void Selectable::OnPointerUp(const PointerEvent&) {
    _isDown = false;
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    _isPointerInside = true;
}

void Selectable::OnPointerExit(const PointerEvent&) {
    _isPointerInside = false;
}

void Selectable::OnEnable() {
    Show(State());
}

void Selectable::OnDisable() {
    _isDown = _isPointerInside = false;
    ClearPart(&UiParts::tint);
    ClearPart(&UiParts::zoom);
    if (EventSystem::Selected() == &Owner()) EventSystem::SetSelected(nullptr);
}

void Selectable::LateUpdate() {
    const ControlState state = State();
    if (state != _shownState || transition != _shownTransition) Show(state);

    const bool shrinks = transition == Transition::Animation && state == ControlState::Pressed;
    float& zoom = Transform().Parts().zoom;
    // Unscaled time keeps the easing independent of the game's time scale. From 1 to 0.94 takes
    // 0.06 / 1.2 = 0.05 seconds.
    zoom = MoveTowards(zoom, shrinks ? pressedZoom : 1, ZoomPerSecond * Time::UnscaledDeltaTime());
}

void Selectable::Show(ControlState state) {
    SpritePtr sprite;
    Color tint;
    if (transition != Transition::None && state != ControlState::Normal) {
        const bool isPressed = state == ControlState::Pressed;
        sprite = isPressed ? pressedSprite : disabledSprite;
        if (transition != Transition::SpriteSwap) tint = isPressed ? pressedColor : disabledColor;
    }
    // In Normal, or with None, the untouched defaults go out here and replace the earlier look.
    SetPart(&UiParts::tint, tint);
    if (Image* target = TargetGraphic()) target->SetOverrideSprite(std::move(sprite));

    _shownTransition = transition;
    // A change of transition alone redraws without raising the event.
    if (std::exchange(_shownState, state) != state) stateChanged.Invoke(state);
}

}  // namespace engine
