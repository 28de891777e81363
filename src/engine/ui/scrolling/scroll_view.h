#pragma once

#include <optional>

#include "engine/scene/wired_event.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/layout/rect_transform.h"

namespace engine {

/// Moves a content rectangle inside its parent, the viewport, by dragging and by the wheel. The content glides on when
/// it is let go, and springs back when it was pulled past an end. Content that fits stays where its pivot puts it.
class ScrollView : public UiComponent, public IDragHandler, public IScrollHandler {
public:
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// Without this the content stops dead at its ends.
    bool elastic = true;
    /// In canvas units a notch.
    float wheelStep = 48;
    /// With the normalized position, whenever the content has moved.
    WiredEvent<Vec2> onValueChanged;

    RectTransform* Content() const { return _content; }
    /// From 0 to 1: 0 shows the content's left end or its bottom, 1 its right end or its top.
    float NormalizedPosition(Axis axis) const;
    /// Does any layout that is waiting first, so it may follow a change of content at once.
    void SetNormalizedPosition(Axis axis, float position);
    /// The part of the content's length that is in view; 1 when it fits.
    float VisibleShare(Axis axis) const;

    /// In canvas units a second. Not zero while the player drags it or it still glides.
    Vec2 Velocity() const { return _velocity; }
    void StopMovement();

    void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    /// The local positions of the content between which it leaves no gap.
    struct Travel {
        float low;
        float high;

        float Nearest(float position) const { return Clamp(position, low, high); }
    };

    bool Scrolls(Axis axis) const { return axis == AxisX ? horizontal : vertical; }
    const RectTransform& Viewport() const { return RectTransform::Of(*_content->Owner().Parent()); }
    Travel TravelAlong(Axis axis) const;
    Vec2 Position() const { return _content->Owner().LocalPosition(); }
    void MoveTo(Axis axis, float position);
    void Glide(Axis axis, float seconds);

    Ref<RectTransform> _content;
    Vec2 _velocity{0};
    /// What the wheel has asked for and the content has yet to travel.
    Vec2 _wheelRemainder{0};
    Vec2 _lastPosition{0};
    std::optional<int> _draggingPointer;
    /// From the pointer to the content, in the viewport's space.
    Vec2 _grip{0};

    DESCRIBE(ScrollView, (UiComponent), horizontal, vertical, inertia, elastic, wheelStep, onValueChanged, _content)
};

/// Shows which part of a scroll view's content is in view, and can be dragged. It runs along its own longer side, and
/// is invisible while the content fits.
class Scrollbar : public UiComponent, public IPointerDownHandler, public IDragHandler {
public:
    /// After the view has moved.
    static constexpr int ExecutionOrder = 1;

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void LateUpdate() override;
    Axis Direction() const;
    /// As shares of the track.
    float ThumbLength() const;
    float ShareUnder(Vec2 screenPoint) const;

    Ref<ScrollView> _view;
    /// A child that stretches over the track.
    Ref<RectTransform> _thumb;
    float _grip = 0;

    DESCRIBE(Scrollbar, (UiComponent), _view, _thumb)
};

}  // namespace engine
