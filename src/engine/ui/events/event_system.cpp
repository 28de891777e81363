/*
 * Process first releases pointers that are gone, then follows each touch and finally handles the
 * wheel. Follow updates the hovered objects before it presses, drags or releases, so a control
 * hears that the pointer entered before it hears the press. Press picks the objects for press,
 * click and drag once, and later steps use that choice even when the finger has moved elsewhere.
 * Ref members are used because handlers may destroy objects between events.
 */
#include "engine/ui/events/event_system.h"

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/selectable.h"

namespace engine {
namespace {

/// As a share of the screen's height.
constexpr float DragThreshold = 1.f / 72;

// Reaches every enabled handler on this one object, not on its parents; callers find the object
// first. A null object receives nothing.
template <class Handler>
void Send(SceneObject* object, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
    // By index, since a handler may add components.
    for (std::size_t index = 0; object && index < object->Components().size(); ++index) {
        Component& component = *object->Components()[index];
        Handler* handler = dynamic_cast<Handler*>(&component);
        if (handler && component.IsActiveAndEnabled()) Guarded("a pointer event", [&] { (handler->*callback)(event); });
    }
}

}  // namespace

EventSystem::EventSystem() {
    _current = this;
}

EventSystem::~EventSystem() {
    _current = nullptr;
}

SceneObject* EventSystem::Selected() {
    return _current ? _current->_selected.Get() : nullptr;
}

void EventSystem::SetSelected(SceneObject* object) {
    if (!_current || _current->_selected == object) return;
    // The new selection is stored before the old control hears of it, so Selected() already gives
    // the new object inside OnDeselect.
    const Ref<SceneObject> previous = std::exchange(_current->_selected, object);
    if (Selectable* control = previous ? previous->GetComponent<Selectable>() : nullptr) {
        Guarded("a control's deselection", [control] { control->OnDeselect(); });
    }
}

bool EventSystem::IsPointerOverUi() {
    return _current && std::ranges::any_of(_current->_pointers, [](const Pointer& p) { return p.event.hit.Get(); });
}

bool EventSystem::IsPointerOverUi(int pointerId) {
    return _current && std::ranges::any_of(_current->_pointers, [pointerId](const Pointer& pointer) {
               return pointer.event.pointerId == pointerId && pointer.event.hit;
           });
}

SceneObject* EventSystem::FindPressTarget(SceneObject* hit) {
    SceneObject* pressable = FindHandler<IPointerDownHandler>(hit);
    SceneObject* clickable = FindHandler<IPointerClickHandler>(hit);
    // Both lie on the way up from the hit, and the nearer one wins. An object inside a control
    // that handles only clicks thus takes the press from that control.
    return !pressable || (clickable && clickable->IsChildOf(*pressable)) ? clickable : pressable;
}

void EventSystem::Process() {
    DropVanishedPointers();
    // By index, since a handler may change what the pointers are.
    for (std::size_t index = 0; index < Input::Pointers().size(); ++index) Follow(Touch(Input::Pointers()[index]));
    if (Input::WheelDelta() != Vec2(0)) Scroll(Input::WheelDelta());
}

SceneObject* EventSystem::HitAt(Vec2 position) {
    _display.Collect();
    return _display.HitTest(position);
}

EventSystem::Pointer& EventSystem::PointerFor(int id) {
    const auto known = std::ranges::find(_pointers, id, [](const Pointer& pointer) { return pointer.event.pointerId; });
    // The reference is good only until another pointer is added, since the vector may then move
    // its elements.
    return known != _pointers.end() ? *known : _pointers.emplace_back(Pointer{.event = {.pointerId = id}});
}

void EventSystem::Follow(const Touch& touch) {
    Pointer& pointer = PointerFor(touch.id);
    // The id may still hold an earlier press whose end was not seen; that one ends without a
    // click.
    if (touch.phase == TouchPhase::Began) Release(pointer, false);
    pointer.event.position = touch.position;
    pointer.event.delta = touch.delta;
    pointer.event.pressPosition = touch.startPosition;
    Hover(pointer, HitAt(touch.position));

    if (touch.phase == TouchPhase::Began) {
        Press(pointer);
    } else if (touch.delta != Vec2(0)) {
        Drag(pointer);
    }
    // Only a touch that Ended may click; one that is over for another reason just lets go.
    if (touch.IsOver()) Release(pointer, touch.phase == TouchPhase::Ended);
}

void EventSystem::DropVanishedPointers() {
    const auto hasVanished = [](const Pointer& pointer) {
        const std::span<const Touch> touches = Input::Pointers();
        return std::ranges::find(touches, pointer.event.pointerId, &Touch::id) == touches.end();
    };
    for (Pointer& pointer : _pointers) {
        // Release sends the outstanding up, end of drag and exit events, so it must come before
        // the pointers are erased.
        if (hasVanished(pointer)) Release(pointer, false);
    }
    std::erase_if(_pointers, hasVanished);
}

void EventSystem::Scroll(Vec2 notches) {
    const PointerEvent event{
        .position = Input::MousePosition(), .scroll = notches, .hit = HitAt(Input::MousePosition())};
    Send(FindHandler<IScrollHandler>(event.hit), &IScrollHandler::OnScroll, event);
}

void EventSystem::Hover(Pointer& pointer, SceneObject* hit) {
    pointer.event.hit = hit;
    std::vector<Ref<SceneObject>>& entered = pointer.entered;
    // Leaves objects from the innermost outwards until one also contains the new hit. Going from a
    // button to a label in the same panel exits the button, keeps the panel and then enters the
    // label. Destroyed objects drop out as well.
    while (!entered.empty() && !(hit && entered.front() && hit->IsChildOf(*entered.front()))) {
        Send(entered.front(), &IPointerExitHandler::OnPointerExit, pointer.event);
        entered.erase(entered.begin());
    }
    const SceneObject* stillEntered = entered.empty() ? nullptr : entered.front().Get();
    int depth = 0;
    for (SceneObject* object = hit; object && object != stillEntered; object = object->Parent()) {
        // New objects go in front of those still entered, nearest first, which keeps the list in
        // order from the hit upwards.
        entered.emplace(entered.begin() + depth++, object);
        Send(object, &IPointerEnterHandler::OnPointerEnter, pointer.event);
    }
}

void EventSystem::Press(Pointer& pointer) {
    SceneObject* hit = pointer.event.hit;
    SceneObject* control = FindHandler<Selectable>(hit);
    // Happens before the press is sent, so a text field that loses the selection finishes its
    // editing first. A control out of use clears the selection too.
    SetSelected(control && control->GetComponent<Selectable>()->IsInteractable() ? control : nullptr);

    pointer.pressed = FindPressTarget(hit);
    pointer.clickable = FindHandler<IPointerClickHandler>(hit);
    pointer.draggable = FindHandler<IDragHandler>(hit);
    // A control that takes the press keeps it from a click handler further up: pressing a slider
    // inside a clickable panel must not click the panel.
    if (pointer.clickable != pointer.pressed && control == pointer.pressed) pointer.clickable = nullptr;
    Send(pointer.pressed, &IPointerDownHandler::OnPointerDown, pointer.event);
    Send(pointer.draggable, &IDragHandler::OnPotentialDrag, pointer.event);
}

void EventSystem::Drag(Pointer& pointer) {
    if (!pointer.draggable) return;
    if (!pointer.isDragging) {
        // Measured straight from where the press began, so small jitter does not add up. A height
        // of 1080 gives a threshold of 15.
        if (glm::distance(pointer.event.position, pointer.event.pressPosition) < Screen::Height() * DragThreshold)
            return;
        pointer.isDragging = true;
        // When something else takes the drag, such as a list around a button, the button is let go
        // and can no longer be clicked. A slider that is both pressed and dragged stays pressed.
        if (pointer.pressed != pointer.draggable) {
            Send(std::exchange(pointer.pressed, nullptr), &IPointerUpHandler::OnPointerUp, pointer.event);
            pointer.clickable = nullptr;
        }
        Send(pointer.draggable, &IDragHandler::OnBeginDrag, pointer.event);
    }
    Send(pointer.draggable, &IDragHandler::OnDrag, pointer.event);
}

void EventSystem::Release(Pointer& pointer, bool mayClick) {
    // The targets are taken out before any handler runs, so a second Release for the same pointer
    // sends nothing twice.
    SceneObject* clickable = std::exchange(pointer.clickable, nullptr);
    SceneObject* draggable = std::exchange(pointer.draggable, nullptr);
    Send(std::exchange(pointer.pressed, nullptr), &IPointerUpHandler::OnPointerUp, pointer.event);
    // The finger must lift over the same click handler that it pressed; sliding off cancels the
    // click.
    if (mayClick && clickable == FindHandler<IPointerClickHandler>(pointer.event.hit)) {
        Send(clickable, &IPointerClickHandler::OnPointerClick, pointer.event);
    }
    if (std::exchange(pointer.isDragging, false)) Send(draggable, &IDragHandler::OnEndDrag, pointer.event);
    // Clears the hit and sends the exits last, after the up, click and end of drag.
    Hover(pointer, nullptr);
}

}  // namespace engine
