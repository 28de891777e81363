#pragma once

#include <limits>

#include "engine/base/math.h"

namespace engine {

/// A rectangle after an affine map: a parallelogram, by the corner where the lower left one went and the sides that
/// leave it.
struct Quad {
    Vec2 corner;
    /// Where the bottom side went.
    Vec2 across;
    /// Where the left side went.
    Vec2 up;

    static Quad Of(const Rect2& rect) { return {rect.Min(), {rect.width, 0}, {0, rect.height}}; }
    static Quad Of(const Affine& map, const Rect2& rect) {
        return {map.Point(rect.Min()), map.x * rect.width, map.y * rect.height};
    }
    Quad MappedBy(const Affine& map) const { return {map.Point(corner), map.Vector(across), map.Vector(up)}; }

    /// The smallest upright rectangle around it.
    Rect2 Bounds() const {
        const Vec2 reach = (Abs(across) + Abs(up)) / 2.f;
        const Vec2 center = corner + (across + up) / 2.f;
        return Rect2::FromCorners(center - reach, center + reach);
    }
};

/// The smallest upright rectangle around a mapped one.
inline Rect2 MappedBounds(const Affine& map, const Rect2& rect) {
    return Quad::Of(map, rect).Bounds();
}

/// Grows to hold the circles added to it.
class BoundsBuilder {
public:
    void Add(Vec2 center, float radius) {
        _min = glm::min(_min, center - radius);
        _max = glm::max(_max, center + radius);
    }
    Rect2 Bounds() const { return _min.x <= _max.x ? Rect2::FromCorners(_min, _max) : Rect2(); }

private:
    Vec2 _min{std::numeric_limits<float>::max()};
    Vec2 _max{std::numeric_limits<float>::lowest()};
};

}  // namespace engine
