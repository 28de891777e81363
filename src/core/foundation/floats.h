#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string_view>
#include <type_traits>

#include "engine/base/math.h"

namespace core {

/// Arithmetic on real numbers that treats a millionth as nothing. A template works in its first argument's precision.
class Floats {
    template <class T>
    using Like = std::type_identity_t<T>;

public:
    static constexpr float Epsilon = 1e-6f;
    static constexpr float Epsilon2 = 1e-12f;
    static constexpr float DefaultPValue = 0.05f;
    static constexpr float Sqrt2 = 1.4142135f;
    static constexpr float Sqrt3 = 1.7320508f;
    /// The square root of the largest float.
    static constexpr float MaxSqrt = 1.8446743e19f;
    static constexpr float Pi = engine::Pi;
    static constexpr float InvPi = 0.31830987f;
    static constexpr float PiPi = 2 * Pi;
    static constexpr float InvPiPi = 0.15915494f;
    static constexpr std::string_view RoundTripFormat = "G9";
    static constexpr std::string_view DoubleRoundTripFormat = "G17";

    template <std::floating_point T>
    static constexpr bool ApproximatelyZero(T v) {
        return v * v < Epsilon2;
    }
    template <std::floating_point T>
    static constexpr bool ApproximatelyZero(T v, Like<T> epsilon) {
        return v * v < epsilon * epsilon;
    }
    template <std::floating_point T>
    static constexpr bool Approximately(T a, Like<T> b) {
        return ApproximatelyZero(a - b);
    }
    template <std::floating_point T>
    static constexpr bool Approximately(T a, Like<T> b, Like<T> epsilon) {
        return ApproximatelyZero(a - b, epsilon);
    }
    /// As a fraction of `expected`, or the absolute error when that is 0.
    template <std::floating_point T>
    static float ErrorPercent(T actual, Like<T> expected) {
        return static_cast<float>(std::abs(expected == 0 ? actual : (actual - expected) / expected));
    }
    static bool Relatively(float a, float b, float errorPct) { return errorPct >= ErrorPercent(a, b); }

    static bool IsNegativeZero(float v) { return v == 0 && std::signbit(v); }
    static bool IsNaN(float v) { return std::isnan(v); }
    static bool IsFinite(float v) { return std::isfinite(v); }
    static bool IsSquarable(float v) { return std::isfinite(v * v); }
    static bool IsExtreme(float v) { return Abs(v) == std::numeric_limits<float>::max(); }

    static float NoNaN(float v, float fallback = 0) { return IsNaN(v) ? fallback : v; }
    /// An infinity keeps its sign.
    static float MakeFinite(float v, float finite) { return std::isinf(v) ? Sign(v) * finite : NoNaN(v, finite); }
    static float ClampSquarable(float v) { return IsSquarable(v) || IsNaN(v) ? v : std::copysign(MaxSqrt, v); }

    // What is next to nothing becomes 0.
    static constexpr float Squeezed(float v) { return ApproximatelyZero(v) ? 0 : v; }
    static constexpr float Squeezed(float v, float epsilon) { return ApproximatelyZero(v, epsilon) ? 0 : v; }
    static float SqueezedNoNaN(float v) { return Squeezed(NoNaN(v)); }
    /// Anything beyond 1 in either direction becomes 1.
    static constexpr float Squeezed01(float v) { return v * v > 1 ? 1 : Squeezed(v); }

    static float Abs(float v) { return std::abs(v); }
    static float Sqrt(float v) { return std::sqrt(v); }
    static constexpr float Sign(float v) { return v > Epsilon ? 1 : v < -Epsilon ? -1 : 0; }
    static float SignOrNaN(float v) { return IsNaN(v) ? v : Sign(v); }
    static constexpr float SignNoZero(float v) { return v < 0 ? -1 : 1; }

    // Halves go away from zero. The result saturates, and NaN gives 0.
    static constexpr int Rounded(float v) { return engine::SaturatingCast(v + (v < 0 ? -0.5f : 0.5f)); }
    static constexpr std::int64_t Rounded(double v) {
        return engine::SaturatingCast<std::int64_t>(v + (v < 0 ? -0.5 : 0.5));
    }

    /// The bounds may come in either order.
    static constexpr float Clamp(float v, float min, float max) {
        return engine::Clamp(v, std::min(min, max), std::max(min, max));
    }
    /// What is next to 0 or 1 snaps to it.
    template <std::floating_point T>
    static constexpr T Clamp01(T v) {
        return v < Epsilon ? 0 : v + Epsilon > 1 ? 1 : v;
    }
    template <std::floating_point T>
    static constexpr T AtLeast(T v, Like<T> least) {
        return std::max(v, least);
    }
    template <std::floating_point T>
    static constexpr T AtMost(T v, Like<T> most) {
        return std::min(v, most);
    }

    /// `t` is not clamped.
    static constexpr float Lerped(float from, float to, float t) { return engine::LerpUnclamped(from, to, t); }
    static constexpr float SmoothStepParameter(float t) {
        t = Clamp01(t);
        return t * t * (3 - 2 * t);
    }
    static constexpr float SmoothStepped(float from, float to, float t) {
        return Lerped(from, to, SmoothStepParameter(t));
    }
    /// A wave from 0 up to 1 and back for each unit of `t`.
    static float SinusoidalParameter(float t) { return Clamp01((1 - std::cos(PiPi * t)) / 2); }
    static float InverseSinusoidalParameter(float t) { return std::acos(1 - 2 * t) * InvPiPi; }
    static float SinusoidalLoop(float a, float b, float t) { return Lerped(a, b, SinusoidalParameter(t)); }
};

}  // namespace core
