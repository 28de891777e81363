#pragma once

#include "engine/base/math.h"
#include "engine/base/object.h"

namespace engine {

class SceneObject;

/// What a finger, the mouse or the pad's cursor did. Places are screen pixels from the lower left.
struct PointerEvent {
    int pointerId = 0;
    Vec2 position{0};
    /// Since the last frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
    /// Notches of the wheel: up and to the right are positive.
    Vec2 scroll{0};
    /// The object of the graphic under the pointer.
    Ref<SceneObject> hit;
};

// An event goes to the enabled components of the nearest object, from the one hit upwards, that has a handler for it.

class IPointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

protected:
    ~IPointerDownHandler() = default;
};

/// Told on the object that was pressed, wherever the pointer is by then; also when a drag takes the press away.
class IPointerUpHandler {
public:
    virtual void OnPointerUp(const PointerEvent& event) = 0;

protected:
    ~IPointerUpHandler() = default;
};

/// Press and release on the same object.
class IPointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

/// Entering and leaving reach every object from the one hit upwards.
class IPointerEnterHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& event) = 0;

protected:
    ~IPointerEnterHandler() = default;
};

/// A release is always followed by an exit.
class IPointerExitHandler {
public:
    virtual void OnPointerExit(const PointerEvent& event) = 0;

protected:
    ~IPointerExitHandler() = default;
};

/// A drag begins once the pointer has gone a little way from where it was pressed.
class IDragHandler {
public:
    /// At the press, before it is known whether a drag follows.
    virtual void OnPotentialDrag(const PointerEvent& /*event*/) {}
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~IDragHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnScroll(const PointerEvent& event) = 0;

protected:
    ~IScrollHandler() = default;
};

}  // namespace engine
