#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <span>

#include "app/util/random_helper.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {
class RectTransform;
}

namespace app {

class MathUtil {
public:
    /// The floor, except that a negative whole number comes out one lower.
    static constexpr int FastFloorToInt(float value) { return engine::SaturatingCast(value >= 0 ? value : value - 1); }
    static bool Approximately(float a, float b, float tolerance) { return std::abs(a - b) < tolerance; }
    static bool IsNan(float value) { return std::isnan(value); }
    static bool IsNan(Vec3 value) { return IsNan(value.x) || IsNan(value.y) || IsNan(value.z); }
    /// -1 for an empty list.
    static int GetRandomItemIndex(std::span<const float> probabilities) {
        return RandomWeightedDistribution(probabilities).RandomIndex();
    }
};

class MathfExtensions {
public:
    static constexpr bool IsPowerOfTwo(std::int64_t x) { return std::has_single_bit(static_cast<std::uint64_t>(x)); }
    static constexpr bool IsPowerOfFour(std::int64_t x) {
        return IsPowerOfTwo(x) && std::countr_zero(static_cast<std::uint64_t>(x)) % 2 == 0;
    }
};

class Color255 {
public:
    static constexpr float ONE_OVER_255 = 1.f / 255;

    static constexpr Color New(int r, int g, int b) { return New(r, g, b, 0).WithAlpha(1); }
    static constexpr Color New(int r, int g, int b, int a) {
        return Color{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a)} *
               ONE_OVER_255;
    }
};

class VectorExtensions {
public:
    static Vec2i FastFloorVector2Int(Vec2 v) { return {MathUtil::FastFloorToInt(v.x), MathUtil::FastFloorToInt(v.y)}; }
};

/// Arithmetic in the plane: the result's z is 0.
class Vector3Extensions {
public:
    static Vec3 Add2d(Vec3 vector, Vec3 toAdd) { return {vector.x + toAdd.x, vector.y + toAdd.y, 0}; }
    static Vec3 Subtract2d(Vec3 vector, Vec3 toSubtract) { return Add2d(vector, -toSubtract); }
    static Vec3 Multiply2d(Vec3 vector, float multiplier) { return {vector.x * multiplier, vector.y * multiplier, 0}; }
};

class Vector2Extensions {
public:
    static Vec2 Add(Vec2 vector2, Vec2 toAdd) { return vector2 + toAdd; }
    static Vec2 Subtract(Vec2 vector2, Vec2 toSubtract) { return vector2 - toSubtract; }
};

class BoundsUtil {
public:
    /// A point on a face is within.
    static bool IsPointWithinBounds(Vec3 point, const engine::Box3& bounds) { return bounds.Contains(point); }
};

class RectTransformExtensions {
public:
    static engine::Rect2 GetWorldRect(const engine::RectTransform& rect);
};

class TileUtil {
public:
    /// Whether `checkin` lies at least that many days after the start of the day of `initial`, where days begin at
    /// `resetHour` UTC. The times are Unix seconds.
    static constexpr bool IsDaysPastWithResetHour(std::int64_t initial, std::int64_t checkin, std::int64_t resetHour,
                                                  int numberOfDays) {
        constexpr std::int64_t day = 24 * 3600;
        const std::int64_t intoDay = initial % day;
        const std::int64_t reset = resetHour * 3600;
        const std::int64_t dayStart = initial - intoDay + reset - (reset > intoDay ? day : 0);
        return checkin >= dayStart + numberOfDays * day;
    }
};

}  // namespace app
