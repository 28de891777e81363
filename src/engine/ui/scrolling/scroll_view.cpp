/*
 * Turns drags and wheel notches into local positions of the content, and reads those back as
 * normalized positions for a bar. The pointer handlers move the content at once or leave a wheel
 * remainder; LateUpdate then measures the speed of a drag, or lets each enabled axis glide, and
 * tells of a changed position. Dragging, gliding and normalizing share the range from TravelAlong.
 * The bar keeps no position of its own: it asks the view in its late update and writes back
 * through SetNormalizedPosition.
 */
#include "engine/ui/scrolling/scroll_view.h"

#include "engine/base/clock.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

/// Rates of exponential decay, per second.
constexpr float Friction = 2.4f;
constexpr float Braking = 30;
constexpr float SpringRate = 14;
constexpr float WheelRate = 20;
constexpr float VelocityTracking = 18;

constexpr float RestingSpeed = 4;
constexpr float RestingDistance = 0.1f;
constexpr float ShortestThumb = 0.12f;

// The share that is left after the time. Two short frames shrink a value as much as one long frame
// of the same total, so movement doesn't depend on the frame rate.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

/// How far the content follows a pull past its end: ever less, and never a whole view.
float Stretch(float pull, float viewLength) {
    constexpr float Give = 0.55f;
    // In a view of 100, a pull of 100 gives 55 / 1.55, about 35, and a pull of 1000 gives 550 /
    // 6.5, about 85.
    return viewLength > 0 ? pull * Give / (std::abs(pull) * Give / viewLength + 1) : 0;
}

}  // namespace

float ScrollView::NormalizedPosition(Axis axis) const {
    if (!_content) return 0;
    const Travel travel = TravelAlong(axis);
    // Content that fits has a single position, between whose equal ends nothing can be
    // interpolated.
    if (travel.low == travel.high) return _content->Pivot()[axis];
    // High comes first, since the highest position shows the content's left end or its bottom,
    // which is 0.
    return InverseLerp(travel.high, travel.low, Position()[axis]);
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    if (!_content || std::isnan(position)) return;
    Layout::Flush();
    const Travel travel = TravelAlong(axis);
    MoveTo(axis, Lerp(travel.high, travel.low, position));
    // Otherwise a glide or wheel step under way would carry the content off again.
    _velocity[axis] = _wheelRemainder[axis] = 0;
}

float ScrollView::VisibleShare(Axis axis) const {
    if (!_content) return 1;
    const Travel travel = TravelAlong(axis);
    const float view = Viewport().Size()[axis];
    // The travel is the length beyond the view: 200 in view of 800 gives 200 / (200 + 600) = 0.25.
    return travel.high - travel.low > RestingDistance ? view / (view + travel.high - travel.low) : 1;
}

void ScrollView::StopMovement() {
    _velocity = _wheelRemainder = Vec2(0);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (!_content || _draggingPointer) return;
    _draggingPointer = event.pointerId;
    // Measured from where the pointer was before this event's delta, so the next OnDrag makes up
    // for that delta.
    _grip = Position() - Viewport().ScreenToLocal(event.position - event.delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!_content || _draggingPointer != event.pointerId) return;
    const Vec2 wanted = Viewport().ScreenToLocal(event.position) + _grip;
    for (const Axis axis : {AxisX, AxisY}) {
        if (!Scrolls(axis)) continue;
        const float allowed = TravelAlong(axis).Nearest(wanted[axis]);
        MoveTo(axis, allowed + (elastic ? Stretch(wanted[axis] - allowed, Viewport().Size()[axis]) : 0));
    }
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (_draggingPointer != event.pointerId) return;
    _draggingPointer.reset();
    // With inertia, the speed measured during the drag is kept and becomes the glide.
    if (!inertia) StopMovement();
}

void ScrollView::OnScroll(const PointerEvent& event) {
    // With the default step a scroll of {0, 1} gives {0, -48}, or {48, 0} if the view only goes
    // sideways. Glide spends it over the next frames.
    Vec2 travel = -event.scroll * wheelStep;
    // An ordinary wheel also serves a view that only goes sideways.
    if (!vertical) travel = {travel.x - travel.y, 0};
    if (!horizontal) travel.x = 0;
    _wheelRemainder += travel;
}

void ScrollView::OnDisable() {
    _draggingPointer.reset();
    StopMovement();
}

void ScrollView::LateUpdate() {
    const float seconds = Time::UnscaledDeltaTime();
    if (!_content || seconds <= 0) return;
    Layout::Flush();
    if (_draggingPointer) {
        // At 60 frames a second the earlier speed keeps exp(-0.3), about 0.74, each frame. A
        // pointer that rests before it lets go thus wears the speed down.
        _velocity = Lerp((Position() - _lastPosition) / seconds, _velocity, Decay(VelocityTracking, seconds));
    } else {
        if (horizontal) Glide(AxisX, seconds);
        if (vertical) Glide(AxisY, seconds);
    }
    if (std::exchange(_lastPosition, Position()) != Position()) {
        onValueChanged.Invoke({NormalizedPosition(AxisX), NormalizedPosition(AxisY)});
    }
}

ScrollView::Travel ScrollView::TravelAlong(Axis axis) const {
    const Rect2 view = Viewport().Rect();
    const float length = _content->Size()[axis] * _content->Owner().LocalScale()[axis];
    const float pivot = _content->Pivot()[axis];
    // Take a view from -100 to 100 and content of 500 with pivot 1: high is -100 + 500 = 400, low
    // is 400 - 300 = 100. At 100 the upper edges meet, at 400 the lower ones.
    const float covered = std::max(length, view.Size()[axis]);
    const float high = view.Min()[axis] + covered * pivot;
    return {high - (covered - view.Size()[axis]), high};
}

void ScrollView::MoveTo(Axis axis, float position) {
    Vec3 moved = _content->Owner().LocalPosition();
    moved[axis] = position;
    _content->Owner().SetLocalPosition(moved);
}

void ScrollView::Glide(Axis axis, float seconds) {
    const Travel travel = TravelAlong(axis);
    float& velocity = _velocity[axis];
    float position = Position()[axis];

    if (float& remainder = _wheelRemainder[axis]; remainder != 0) {
        // The last unit is taken whole, as shrinking alone would leave ever smaller rests. At 60
        // frames a second, 48 gives a first step of about 13.6.
        const float step = std::abs(remainder) < 1 ? remainder : remainder * (1 - Decay(WheelRate, seconds));
        const float stepped = travel.Nearest(position + step);
        // A step cut short by an end drops the rest, so the wheel doesn't go on pushing there.
        remainder = stepped == position + step ? remainder - step : 0;
        velocity = remainder != 0 ? (stepped - position) / seconds : 0;
        return MoveTo(axis, stepped);
    }

    position += velocity * seconds;
    const float allowed = travel.Nearest(position);
    // Only the part past the end shrinks, which draws the content back to that end.
    const float excess = elastic ? (position - allowed) * Decay(SpringRate, seconds) : 0;
    velocity *= Decay(position == allowed ? Friction : Braking, seconds);
    if (std::abs(velocity) < RestingSpeed) velocity = 0;
    MoveTo(axis, std::abs(excess) < RestingDistance ? allowed : allowed + excess);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    if (!_view || !_thumb) return;
    const float length = ThumbLength();
    _grip = ShareUnder(event.position) - _thumb->AnchorMin()[Direction()];
    // A press beside the thumb takes it by its middle, and OnDrag then brings it under the
    // pointer.
    if (_grip < 0 || _grip > length) _grip = length / 2;
    OnDrag(event);
}

void Scrollbar::OnDrag(const PointerEvent& event) {
    if (!_view || ThumbLength() >= 1) return;
    // The thumb's start has only 1 - length to move in: a thumb of 0.25 that starts at 0.375 is at
    // 0.5.
    _view->SetNormalizedPosition(Direction(), (ShareUnder(event.position) - _grip) / (1 - ThumbLength()));
}

void Scrollbar::LateUpdate() {
    if (!_view || !_thumb) return;
    const Axis axis = Direction();
    const float length = ThumbLength();
    SetPart(&UiParts::tint, length < 1 ? Color::White : Color::Clear);

    Vec2 min(0);
    Vec2 max(1);
    min[axis] = _view->NormalizedPosition(axis) * (1 - length);
    max[axis] = min[axis] + length;
    if (min == _thumb->AnchorMin() && max == _thumb->AnchorMax()) return;
    _thumb->SetAnchorMin(min);
    _thumb->SetAnchorMax(max);
}

Axis Scrollbar::Direction() const {
    const Vec2 size = Transform().Size();
    return size.x > size.y ? AxisX : AxisY;
}

float Scrollbar::ThumbLength() const {
    // The floor can make the thumb longer than the share in view, so positions are scaled by this
    // length and not by that share. Callers check `_view` first.
    return std::max(_view->VisibleShare(Direction()), ShortestThumb);
}

float Scrollbar::ShareUnder(Vec2 screenPoint) const {
    const Axis axis = Direction();
    const Rect2 track = Transform().Rect();
    return InverseLerp(track.Min()[axis], track.Max()[axis], Transform().ScreenToLocal(screenPoint)[axis]);
}

}  // namespace engine
