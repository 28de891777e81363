#pragma once

#include <cmath>

#include "core/foundation/floats.h"
#include "engine/base/math.h"

namespace core {

/// A rotation in space, as a unit quaternion.
struct Quat {
    float x = 0, y = 0, z = 0, w = 1;
};

/// Conversions for rotations.
class Vectors {
public:
    static Vec4 ToVec4(Quat q) { return {q.x, q.y, q.z, q.w}; }
    /// A turn about the z axis.
    static Quat Quat2D(float angleDeg) {
        const float half = angleDeg * 0.5f * engine::DegToRad;
        return {0, 0, Floats::Squeezed(std::sin(half)), Floats::Squeezed(std::cos(half))};
    }
};

}  // namespace core
