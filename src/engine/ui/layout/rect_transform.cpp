/*
 * Keeps a rectangle's anchors, pivot and size in step with its object's local position. A change
 * runs through Settle(), which folds outside moves and insets into the stored values, then the new
 * value, then Place(), which computes the position and passes a changed rectangle down to the
 * children. The cached rectangle is used while the component is enabled; otherwise Rect() computes
 * it from the parent. The short setters for scene files write the fields alone and leave the
 * placing to OnEnable.
 */
#include "engine/ui/layout/rect_transform.h"

#include "engine/render/bounds.h"
#include "engine/ui/layout/layout.h"

namespace engine {

RectTransform& RectTransform::Of(SceneObject& object) {
    if (RectTransform* own = object.GetComponent<RectTransform>()) return *own;
    auto filling = std::make_unique<RectTransform>();
    // Set before Attach because SetStretch touches nothing but fields and needs no owner yet.
    filling->SetStretch(Vec4(0));
    return static_cast<RectTransform&>(object.Attach(std::move(filling), ComponentTraits::Of<RectTransform>()));
}

void RectTransform::SetAnchorMin(Vec2 anchor) {
    Settle();
    _anchorMin = anchor;
    Place();
}

void RectTransform::SetAnchorMax(Vec2 anchor) {
    Settle();
    _anchorMax = anchor;
    Place();
}

void RectTransform::SetPivot(Vec2 pivot) {
    // Settling has to come before the new pivot: it converts insets and moves with the old one.
    Settle();
    _pivot = pivot;
    Place();
}

Vec2 RectTransform::AnchoredPosition() const {
    // Insets shift the pivot. Left 10 and right 30 with pivot 0.5 give 10 - 40 * 0.5 = -10.
    const Vec2 stored = _anchoredPosition + Vec2(_insets) + InsetGrowth() * _pivot;
    const Vec2 position = Owner().LocalPosition();
    if (position == _placedAt) return stored;
    // Under the same parent, a move from outside is added as it is. Under a new parent the old
    // anchor point means nothing, so the offset is measured afresh from the new one.
    if (_placedUnder == Owner().Parent()) return stored + position - _placedAt;
    return position - AnchorPoint(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Settle();
    _anchoredPosition = position;
    Place();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    Settle();
    _sizeDelta = delta;
    Place();
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    Settle();
    _sizeDelta = max - min;
    _anchoredPosition = min + _sizeDelta * _pivot;
    Place();
}

void RectTransform::SetLength(Axis axis, float length) {
    Settle();
    // The anchors already span part of the parent: for a length of 150 in a parent of 200 with
    // anchors 0 and 1, the delta is -50.
    _sizeDelta[axis] = length - ParentRect().Size()[axis] * (_anchorMax[axis] - _anchorMin[axis]);
    Place();
}

void RectTransform::PlaceAlong(Axis axis, float start, float length) {
    Settle();
    const bool isAcross = axis == AxisX;
    _anchorMin[axis] = _anchorMax[axis] = isAcross ? 0 : 1;
    _sizeDelta[axis] = length;
    // Y points up, so a distance from the top is negative. Start 20, length 50 and pivot 0.5 give
    // 45 across and -45 down.
    _anchoredPosition[axis] = (isAcross ? start : -start - length) + length * _pivot[axis];
    Place();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect2 rect = Rect();
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    std::array<Vec3, 4> corners{Vec3(min, 0), Vec3(min.x, max.y, 0), Vec3(max, 0), Vec3(max.x, min.y, 0)};
    for (Vec3& corner : corners) corner = Owner().TransformPoint(corner);
    return corners;
}

Rect2 RectTransform::ScreenBounds() const {
    return MappedBounds(Owner().LocalToWorld(), Rect());
}

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return Owner().LocalToWorld().Inverse().Point(screenPoint);
}

void RectTransform::OnEnable() {
    Settle();
    Place();
    // Set only after Place, which therefore makes no request of its own here; RequestAround
    // follows instead.
    _isPlaced = true;
    Layout::RequestAround(*this);
}

void RectTransform::OnDisable() {
    _isPlaced = false;
    Layout::RequestAround(*this);
}

void RectTransform::OnParentChanged() {
    Settle();
    Place();
}

void RectTransform::OnChildrenChanged() {
    if (_parts.layout) Layout::Request(*this);
}

void RectTransform::SetAnchor(Vec2 anchor) {
    _anchorMin = _anchorMax = anchor;
    _insets = Vec4(0);
}

void RectTransform::SetPin(Vec2 point) {
    SetAnchor(point);
    _pivot = point;
}

void RectTransform::SetAnchors(Vec4 minAndMax) {
    _anchorMin = {minAndMax.x, minAndMax.y};
    _anchorMax = {minAndMax.z, minAndMax.w};
}

void RectTransform::SetStretch(Vec4 margins) {
    SetAnchors({0, 0, 1, 1});
    _anchoredPosition = _sizeDelta = Vec2(0);
    _insets = margins;
}

Rect2 RectTransform::ParentRect() const {
    const SceneObject* parent = Owner().Parent();
    const RectTransform* above = parent ? parent->GetComponentInParent<RectTransform>() : nullptr;
    return above ? above->Rect() : Rect2();
}

Rect2 RectTransform::RectIn(const Rect2& parent) const {
    const Vec2 size = parent.Size() * (_anchorMax - _anchorMin) + SizeDelta();
    // The pivot is the origin, so a width of 150 with pivot 0.5 runs from -75 to 75.
    return {-size.x * _pivot.x, -size.y * _pivot.y, size.x, size.y};
}

Vec2 RectTransform::AnchorPoint(const Rect2& parent) const {
    return parent.Min() + parent.Size() * (_anchorMin + (_anchorMax - _anchorMin) * _pivot);
}

void RectTransform::Settle() {
    // The order matters: both getters read the insets, and the first also compares with _placedAt.
    // Clearing or updating those earlier would lose the inset or the move. Settling twice changes
    // nothing.
    _anchoredPosition = AnchoredPosition();
    _sizeDelta = SizeDelta();
    _insets = Vec4(0);
    _placedAt = Owner().LocalPosition();
}

void RectTransform::Place() {
    const Rect2 parent = ParentRect();
    _placedAt = AnchorPoint(parent) + _anchoredPosition;
    _placedUnder = Owner().Parent();
    Owner().SetLocalPosition({_placedAt, Owner().LocalPosition().z});

    const Rect2 rect = RectIn(parent);
    // Children depend on this rectangle in its own space, not on where it lies, so a mere move can
    // stop here.
    if (rect == _rect) return;
    // Stored before the children are placed, since they read it through ParentRect().
    _rect = rect;
    PlaceChildren(Owner());
    if (_isPlaced) Layout::Request(*this);
}

void RectTransform::PlaceChildren(const SceneObject& parent) {
    for (const SceneObject* child : parent.Children()) {
        if (RectTransform* rect = child->GetComponent<RectTransform>()) {
            rect->Settle();
            rect->Place();
        } else {
            // An object without a rectangle is looked through to those below it. Where there is
            // one, its own Place() carries on downwards if its rectangle changes.
            PlaceChildren(*child);
        }
    }
}

RectTransform& UiComponent::Transform() const {
    if (!_transform) _transform = &RectTransform::Of(Owner());
    return *_transform;
}

void UiComponent::RequestLayout() const {
    // Reads the field rather than Transform(), so that a request never creates a rectangle.
    if (_transform && Owner().ActiveInHierarchy()) Layout::Request(*_transform);
}

}  // namespace engine
