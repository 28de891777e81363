#pragma once

#include "engine/base/math.h"

namespace engine {

/// Where a picture lies in the atlas: its page and the texture coordinates of two corners.
struct AtlasRegion {
    int page = 0;
    Vec2 bottomLeft{0};
    Vec2 topRight{0};

    /// `point` goes from 0 to 1 over the picture, y up.
    Vec2 At(Vec2 point) const { return bottomLeft + (topRight - bottomLeft) * point; }
};

}  // namespace engine
