#pragma once

#include <array>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {

class Canvas;
class CanvasGroup;
class Graphic;
class LayoutElement;
class LayoutGroup;
class SizeFitter;

/// Also the index of that part of a vector.
enum Axis { AxisX, AxisY };

/// The enabled UI components of one object. They enter themselves, so that a frame has nothing to search for.
struct UiParts {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    LayoutGroup* layout = nullptr;
    LayoutElement* element = nullptr;
    SizeFitter* fitter = nullptr;
    bool isMask = false;
    /// How a control shows its state. Both reach all below the object, and change only what is drawn.
    Color tint;
    float zoom = 1;
};

/// A rectangle that hangs in its parent's by two anchors, given as shares of the parent's size from its lower left. The
/// object's position is the rectangle's pivot, so moving either moves the other. An object without one passes its
/// parent's rectangle on. The world of the UI is the screen, in pixels from the lower left.
class RectTransform final : public Component {
public:
    static constexpr int ExecutionOrder = -1000;

    /// The object's own, or else a new one that fills its parent.
    static RectTransform& Of(SceneObject& object);

    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    Vec2 Pivot() const { return _pivot; }
    /// These three keep the anchored position and the size delta.
    void SetAnchorMin(Vec2 anchor);
    void SetAnchorMax(Vec2 anchor);
    void SetPivot(Vec2 pivot);

    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    /// How much larger it is than the span of its anchors: its size, when they coincide.
    Vec2 SizeDelta() const { return _sizeDelta + InsetGrowth(); }
    void SetSizeDelta(Vec2 delta);
    /// From each anchor to its corner. Setting one leaves the other corner where it is.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * _pivot; }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// The width or height itself, whatever the anchors.
    void SetLength(Axis axis, float length);

    /// In the object's own space, where the pivot is the origin.
    Rect2 Rect() const { return _isPlaced ? _rect : RectIn(ParentRect()); }
    Vec2 Size() const { return Rect().Size(); }
    /// Lower left, upper left, upper right, lower right.
    std::array<Vec3, 4> WorldCorners() const;
    /// The upright box around the corners.
    Rect2 ScreenBounds() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const;
    bool ContainsScreenPoint(Vec2 screenPoint) const { return Rect().Contains(ScreenToLocal(screenPoint)); }

    /// For layout groups: hangs it `start` from the parent's left or top edge.
    void PlaceAlong(Axis axis, float start, float length);
    UiParts& Parts() { return _parts; }
    const UiParts& Parts() const { return _parts; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;

    // Short forms for scene files. None depends on what another has set, so they may come in any order.
    void SetPos(Vec2 position) { _anchoredPosition = position; }
    void SetSize(Vec2 size) { _sizeDelta = size; }
    void SetAnchor(Vec2 anchor);
    /// The anchors and the pivot at one point.
    void SetPin(Vec2 point);
    void SetAnchors(Vec4 minAndMax);
    /// Fills the parent but for these margins: left, bottom, right, top.
    void SetStretch(Vec4 margins);

    Vec2 InsetGrowth() const { return {-_insets.x - _insets.z, -_insets.y - _insets.w}; }
    Rect2 ParentRect() const;
    Rect2 RectIn(const Rect2& parent) const;
    Vec2 AnchorPoint(const Rect2& parent) const;
    /// Takes the insets, and any move of the object, into the anchored position and the size delta.
    void Settle();
    void Place();
    static void PlaceChildren(const SceneObject& parent);

    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _anchoredPosition{0};
    Vec2 _sizeDelta{0};
    /// Left, bottom, right, top: they move the edges inwards.
    Vec4 _insets{0};
    /// Where the object was last put. If it is elsewhere now, someone has moved it.
    Vec2 _placedAt{0};
    Ref<SceneObject> _placedUnder;
    Rect2 _rect;
    bool _isPlaced = false;
    UiParts _parts;

    DESCRIBE(RectTransform, (Component), _anchorMin, _anchorMax, _pivot, _anchoredPosition, _sizeDelta, _insets,
             _placedAt, SetPos, SetSize, SetAnchor, SetPin, SetAnchors, SetStretch)
};

/// A component that works on its object's rectangle.
class UiComponent : public Component {
public:
    RectTransform& Transform() const;

protected:
    /// Has the layout that this object takes part in done again before the next drawing.
    void RequestLayout() const;
    template <class T>
    void SetPart(T UiParts::*place, std::type_identity_t<T> part) {
        Transform().Parts().*place = part;
    }
    /// Safe while the object is being destroyed.
    template <class T>
    void ClearPart(T UiParts::*place) {
        if (_transform) _transform->Parts().*place = UiParts().*place;
    }

private:
    mutable Ref<RectTransform> _transform;

    DESCRIBE(UiComponent, (Component))
};

}  // namespace engine
