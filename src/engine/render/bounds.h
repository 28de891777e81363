#pragma once

#include <limits>

#include "engine/base/math.h"

namespace engine {

/// The smallest upright rectangle around a mapped one.
inline Rect2 MappedBounds(const Affine& map, const Rect2& rect) {
    const Vec2 center = map.Point(rect.Center());
    const Vec2 reach = (glm::abs(map.x * rect.width) + glm::abs(map.y * rect.height)) / 2.f;
    return Rect2::FromCorners(center - reach, center + reach);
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
