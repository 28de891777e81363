#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/describe/describe.h"
#include "engine/describe/type.h"

namespace engine {

/// A point of a curve with the slopes on either side; 0 is flat.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    bool operator==(const Keyframe&) const = default;

    DESCRIBE(Keyframe, (), time, value, inTangent, outTangent)
};

/// A cubic Hermite curve through keys, level before the first and after the last. In scene files it is its keys, apart
/// by commas, each as "time value", "time value slope" or "time value inSlope outSlope".
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::span<const Keyframe> keys);
    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);

    /// 0 when there are no keys.
    float Evaluate(float time) const;

    /// In order of time.
    std::span<const Keyframe> Keys() const { return _keys; }
    int Length() const { return static_cast<int>(_keys.size()); }
    /// The new key's index, or -1 when there already is one at that time.
    int AddKey(Keyframe key);
    /// The same for a key whose tangents are smoothed.
    int AddKey(float time, float value);
    /// Replaces a key and gives its new index. If another key has the new time, it keeps its old one.
    int MoveKey(int index, Keyframe key);
    void RemoveKey(int index);
    /// Gives a key one slope, between that from its left neighbour (weight -1) and that to its right one (1).
    void SmoothTangents(int index, float weight);

private:
    std::vector<Keyframe> _keys;

    DESCRIBE(AnimationCurve, (), _keys)
};

template <>
struct TextForm<AnimationCurve> {
    static bool Parse(std::string_view text, AnimationCurve& curve);
};

}  // namespace engine
