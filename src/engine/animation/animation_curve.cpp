/*
 * Keeps a curve as keyframes with tangents and evaluates it by cubic interpolation between
 * neighbouring keys. Insertion goes through AddKey, which keeps the times sorted and distinct;
 * Evaluate and Slope depend on that, as they divide by the time between keys.
 */
#include "engine/animation/animation_curve.h"

#include <algorithm>

#include "engine/animation/number_list.h"
#include "engine/base/math.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

float Slope(const Keyframe& from, const Keyframe& to) {
    return (to.value - from.value) / (to.time - from.time);
}

}  // namespace

AnimationCurve::AnimationCurve(std::span<const Keyframe> keys) {
    // Unsorted input is put in order, and of keys with the same time the first is kept.
    for (const Keyframe& key : keys) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    AnimationCurve curve;
    curve.AddKey(startTime, startValue);
    curve.AddKey(endTime, endValue);
    return curve;
}

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    const auto next = std::ranges::find_if(_keys, [time](const Keyframe& key) { return key.time > time; });
    if (next == _keys.begin()) return next->value;
    const Keyframe& last = *(next - 1);
    if (next == _keys.end()) return last.value;

    const float span = next->time - last.time;
    const float t = (time - last.time) / span;
    // Adds the tangents' part of a cubic Hermite curve. For keys (0, 0) and (2, 4) with tangents
    // 2, time 0.5 gives t = 0.25: 0.625 from the blend plus 0.375 here makes 1, on the straight
    // line.
    const float bend = t * (1 - t) * span * ((1 - t) * last.outTangent - t * next->inTangent);
    return LerpUnclamped(last.value, next->value, t * t * (3 - 2 * t)) + bend;
}

int AnimationCurve::AddKey(Keyframe key) {
    const auto place = std::ranges::lower_bound(_keys, key.time, {}, &Keyframe::time);
    if (place != _keys.end() && place->time == key.time) return -1;
    const int index = static_cast<int>(place - _keys.begin());
    _keys.insert(place, key);
    return index;
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey({time, value});
    if (index < 0) return index;
    // The neighbours' slopes have changed too, so their tangents are also replaced.
    for (int near = std::max(index - 1, 0); near <= std::min(index + 1, Length() - 1); ++near) SmoothTangents(near, 0);
    return index;
}

int AnimationCurve::MoveKey(int index, Keyframe key) {
    const float oldTime = _keys.at(index).time;
    // Removed first so that its own time does not count as taken. If another key holds the new
    // time, the old time stays, but the new value and tangents are used.
    RemoveKey(index);
    if (std::ranges::count(_keys, key.time, &Keyframe::time) > 0) key.time = oldTime;
    return AddKey(key);
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < Length()) _keys.erase(_keys.begin() + index);
}

void AnimationCurve::SmoothTangents(int index, float weight) {
    Keyframe& key = _keys.at(index);
    if (Length() < 2) return;
    const float left = index > 0 ? Slope(_keys[index - 1], key) : Slope(key, _keys[1]);
    const float right = index + 1 < Length() ? Slope(key, _keys[index + 1]) : left;
    // Weight 0 gives the mean of both slopes, -1 the left and 1 the right; an end key has one
    // slope for both.
    key.inTangent = key.outTangent = Lerp(left, right, (weight + 1) / 2);
}

bool TextForm<AnimationCurve>::Parse(std::string_view text, AnimationCurve& curve) {
    curve = {};
    if (Trim(text).empty()) return true;
    for (const std::string_view item : Split(text, ',')) {
        Vec4 numbers;
        const int count = ParseNumberList(item, numbers);
        // Three numbers use the third for both tangents. A repeated time makes the parse fail.
        if (count < 2 || curve.AddKey({numbers.x, numbers.y, numbers.z, count == 4 ? numbers.w : numbers.z}) < 0) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
