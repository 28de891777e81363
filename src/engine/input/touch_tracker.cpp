/*
 * Keeps a list of touches and moves each through its phases, one step a frame. BeginFrame has to
 * run before a frame's operations, since it removes finished touches and clears the last movement.
 * An operation that answers false has changed nothing and is to be repeated after the next
 * BeginFrame. `_touches` and `_sources` run in parallel: the same index means the same contact.
 */
#include "engine/input/touch_tracker.h"

#include <algorithm>

namespace engine {

void TouchTracker::BeginFrame() {
    // Runs backwards so that erasing does not shift the entries still to be visited.
    for (int index = static_cast<int>(_touches.size()) - 1; index >= 0; --index) {
        Touch& touch = _touches[index];
        if (touch.IsOver()) {
            _touches.erase(_touches.begin() + index);
            _sources.erase(_sources.begin() + index);
        } else {
            touch.phase = TouchPhase::Stationary;
            touch.delta = Vec2(0);
        }
    }
}

bool TouchTracker::Press(Source source, Vec2 position) {
    // A repeated press of a held contact is swallowed; one that ended in this frame makes the new
    // press wait.
    if (const Touch* touch = Find(source)) return !touch->IsOver();
    // With multi-touch off, a second contact is dropped while the first is held, but waits if the
    // first is just over.
    if (!multiTouch && !_touches.empty()) return !_touches.front().IsOver();

    const int id = source == Mouse ? Touch::MouseId : source == VirtualMouse ? Touch::VirtualMouseId : ++_lastFingerId;
    _touches.push_back({.id = id, .position = position, .startPosition = position});
    _sources.push_back(source);
    return true;
}

bool TouchTracker::Move(Source source, Vec2 position) {
    Touch* touch = Find(source);
    if (!touch || touch->IsOver() || touch->position == position) return true;
    // Began has to be seen for a frame at its starting position. Later moves merge: from 0 to 3 to
    // 5 gives one delta of 5.
    if (touch->phase == TouchPhase::Began) return false;
    touch->phase = TouchPhase::Moved;
    touch->delta += position - touch->position;
    touch->position = position;
    return true;
}

bool TouchTracker::Release(Source source, Vec2 position) {
    Touch* touch = Find(source);
    if (!touch || touch->IsOver()) return true;
    if (touch->phase == TouchPhase::Began) return false;
    // Adds the last stretch to the delta; the phase it may set is replaced at once.
    Move(source, position);
    touch->phase = TouchPhase::Ended;
    return true;
}

bool TouchTracker::CancelAll() {
    // One fresh touch holds back the whole cancellation, so it is never half done.
    if (std::ranges::count(_touches, TouchPhase::Began, &Touch::phase) > 0) return false;
    for (Touch& touch : _touches) {
        if (!touch.IsOver()) touch.phase = TouchPhase::Canceled;
    }
    return true;
}

Touch* TouchTracker::Find(Source source) {
    const auto found = std::ranges::find(_sources, source);
    return found == _sources.end() ? nullptr : &_touches[found - _sources.begin()];
}

}  // namespace engine
