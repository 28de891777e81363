/*
 * Reads keyed values from text, samples them over time and works out how long a clip lasts. Parse
 * lets through only keys in order of time, which both Sample and Length rely on.
 */
#include "engine/animation/animation_clip.h"

#include "engine/animation/number_list.h"
#include "engine/base/color.h"

namespace engine {
namespace {

bool ParseValue(std::string_view text, Vec4& value) {
    if (const std::optional<Color> color = Color::FromHtml(Trim(text))) {
        value = {color->r, color->g, color->b, color->a};
        return true;
    }
    const int count = ParseNumberList(text, value);
    // A single number stands for all axes: "2" becomes (2, 2, 2, 2).
    if (count == 1) value = Vec4(value.x);
    return count > 0;
}

}  // namespace

Vec4 AnimationKeys::Sample(float time, Ease ease) const {
    if (keys.empty()) return Vec4(0);
    // Finds the first key later than the time, so where two keys share a time the later one in the
    // list wins. Before the first key or after the last, the end value holds.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.value;
    return LerpUnclamped(last.value, next->value, Eased(ease, InverseLerp(last.time, next->time, time)));
}

bool TextForm<AnimationKeys>::Parse(std::string_view text, AnimationKeys& keys) {
    keys = {};
    for (const std::string_view item : Split(text, ',')) {
        const std::vector<std::string_view> halves = Split(item, ':');
        const std::optional<float> time = ParseNumber<float>(halves.front());
        Vec4 value(0);
        if (halves.size() != 2 || !time || !ParseValue(halves.back(), value)) return false;
        keys.keys.push_back({*time, value});
    }
    // Equal times pass, which allows a sudden jump.
    return std::ranges::is_sorted(keys.keys, {}, &AnimationKeys::Key::time);
}

float AnimationClip::Length() const {
    float length = duration;
    for (const AnimationTrack& track : tracks) {
        if (!track.keys.keys.empty()) length = std::max(length, track.keys.keys.back().time);
    }
    for (const AnimationEvent& event : events) length = std::max(length, event.time);
    return length;
}

}  // namespace engine
