#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;

namespace engine {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

/// The one way from floating point to integer: truncates, clamps to the target's range and takes NaN as 0.
template <std::integral To = int, std::floating_point From>
constexpr To SaturatingCast(From value) {
    using Limits = std::numeric_limits<To>;
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
    if (value > static_cast<From>(Limits::min())) return static_cast<To>(value);
    return value == value ? Limits::min() : 0;
}

inline int FloorToInt(float value) {
    return SaturatingCast(std::floor(value));
}
inline int CeilToInt(float value) {
    return SaturatingCast(std::ceil(value));
}
/// Halves go to the even neighbour.
inline int RoundToInt(float value) {
    return SaturatingCast(std::nearbyint(value));
}

/// Unlike std::clamp this is defined when the bounds cross: the lower one is tested first.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// Each component's size. Unlike glm::abs it clears the sign bit and takes no branch, which would be guessed wrong
/// wherever signs change from one call to the next, as they do for anything that turns.
template <glm::length_t Length, class T>
glm::vec<Length, T> Abs(const glm::vec<Length, T>& v) {
    glm::vec<Length, T> size;
    for (glm::length_t i = 0; i < Length; ++i) size[i] = std::abs(v[i]);
    return size;
}

template <class Vector>
float SquaredLength(const Vector& v) {
    return glm::dot(v, v);
}

/// The unit vector, or zero for one too short to have a direction.
template <class Vector>
Vector Normalized(const Vector& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector(0);
}

template <class T>
T MoveTowards(const T& from, const T& to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

constexpr float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Degrees from one direction to another, counter-clockwise positive, within [-180, 180].
inline float SignedAngle(Vec2 from, Vec2 to) {
    return std::atan2(Cross(from, to), glm::dot(from, to)) * RadToDeg;
}

/// A turn in the plane, counter-clockwise. It is kept as a unit complex number, so that aiming, combining and drawing
/// need no trigonometry.
struct Rotation {
    float cos = 1;
    float sin = 0;

    static Rotation FromDegrees(float degrees) { return {std::cos(degrees * DegToRad), std::sin(degrees * DegToRad)}; }
    /// Turns +y onto `up`, which must be a unit vector.
    static constexpr Rotation FromUp(Vec2 up) { return {up.y, -up.x}; }
    /// Along the shorter arc, with `t` clamped to [0, 1]. Exact at both ends and the middle, and close in between.
    static Rotation Lerp(Rotation from, Rotation to, float t) {
        const Vec2 mixed = engine::Lerp(Vec2(from.cos, from.sin), Vec2(to.cos, to.sin), t);
        const float length = glm::length(mixed);
        return length > 1e-5f ? Rotation{mixed.x / length, mixed.y / length} : to;
    }

    /// Within (-180, 180].
    float Degrees() const { return std::atan2(sin, cos) * RadToDeg; }
    constexpr Vec2 Up() const { return {-sin, cos}; }
    constexpr Vec2 Right() const { return {cos, sin}; }
    constexpr Rotation Inverse() const { return {cos, -sin}; }

    constexpr Rotation operator*(Rotation r) const { return {cos * r.cos - sin * r.sin, sin * r.cos + cos * r.sin}; }
    constexpr Vec2 operator*(Vec2 v) const { return {cos * v.x - sin * v.y, sin * v.x + cos * v.y}; }
    bool operator==(const Rotation&) const = default;
};

/// A map of the plane: where the two axes and the origin land.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }

    /// A map that flattens the plane has no inverse; its stand-in sends every point to the origin.
    Affine Inverse() const {
        const float determinant = Cross(x, y);
        if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
        Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
        inverse.origin = -inverse.Vector(origin);
        return inverse;
    }
};

/// A rectangle by its lower left corner and its size.
struct Rect2 {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect2 FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool Overlaps(const Rect2& r) const {
        return r.x + r.width > x && r.x < x + width && r.y + r.height > y && r.y < y + height;
    }
    bool operator==(const Rect2&) const = default;
};

/// An axis-aligned box by its centre and half sizes. Its faces belong to it.
struct Box3 {
    Vec3 center{0};
    Vec3 extents{0};

    static Box3 FromSize(Vec3 center, Vec3 size) { return {center, size / 2.f}; }
    static Box3 FromCorners(Vec3 min, Vec3 max) { return {(min + max) / 2.f, (max - min) / 2.f}; }

    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.f; }
    bool Contains(Vec3 point) const { return Intersects({point, Vec3(0)}); }
    bool Intersects(const Box3& box) const {
        const Vec3 gap = Abs(center - box.center) - (extents + box.extents);
        return gap.x <= 0 && gap.y <= 0 && gap.z <= 0;
    }
    bool operator==(const Box3&) const = default;
};

}  // namespace engine
