#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/canvas/display_list.h"
#include "engine/ui/events/pointer_event.h"

namespace engine {

struct Touch;

/// Turns the frame's touches and the wheel into pointer events, before any Update. Every pointer behaves as a finger
/// does: it is over things only while it is down.
class EventSystem {
public:
    EventSystem();
    EventSystem(const EventSystem&) = delete;
    ~EventSystem();

    /// The object of the control that was pressed last; null after a press anywhere else.
    static SceneObject* Selected();
    static void SetSelected(SceneObject* object);

    /// True while any pointer, or the one with that id, is down on a hit target.
    static bool IsPointerOverUi();
    static bool IsPointerOverUi(int pointerId);

    /// The nearest object, from `object` upwards, with an enabled component that is a `Handler`.
    template <class Handler>
    static SceneObject* FindHandler(SceneObject* object) {
        for (; object; object = object->Parent()) {
            for (const auto& component : object->Components()) {
                if (dynamic_cast<Handler*>(component.get()) && component->IsActiveAndEnabled()) return object;
            }
        }
        return nullptr;
    }
    /// The object that a press on `hit` goes to.
    static SceneObject* FindPressTarget(SceneObject* hit);

    void Process();

private:
    struct Pointer {
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> clickable;
        Ref<SceneObject> draggable;
        /// From the object hit upwards.
        std::vector<Ref<SceneObject>> entered;
        bool isDragging = false;
    };

    SceneObject* HitAt(Vec2 position);
    Pointer& PointerFor(int id);
    void Follow(const Touch& touch);
    void DropVanishedPointers();
    void Scroll(Vec2 notches);

    static void Hover(Pointer& pointer, SceneObject* hit);
    static void Press(Pointer& pointer);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer, bool mayClick);

    static inline EventSystem* _current = nullptr;

    DisplayList _display;
    std::vector<Pointer> _pointers;
    Ref<SceneObject> _selected;
};

}  // namespace engine
