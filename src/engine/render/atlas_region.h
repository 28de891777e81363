#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/math.h"

namespace engine {

/// Where a picture lies in the atlas: its page and the texture coordinates of two corners.
struct AtlasRegion {
    int page = 0;
    Vec2 bottomLeft{0};
    Vec2 topRight{0};
    /// Which of the atlas's places the picture holds, and which holder of that place it is: a place given up and taken
    /// again has another holder. 0 for what no picture holds, such as the white spot.
    std::uint32_t place = 0;
    std::uint32_t holder = 0;

    /// `point` goes from 0 to 1 over the picture, y up.
    Vec2 At(Vec2 point) const { return bottomLeft + (topRight - bottomLeft) * point; }
};

/// Which filling of an atlas its regions belong to: each atlas begins one, and so does each time it is cleared. One
/// kept equals no other, even once its atlas has gone, since what it names stays while it is kept; one never given by
/// an atlas equals none of theirs.
class AtlasGeneration {
public:
    bool operator==(const AtlasGeneration& other) const {
        return !_mark.owner_before(other._mark) && !other._mark.owner_before(_mark);
    }

private:
    friend class Atlas;

    std::weak_ptr<const void> _mark;
};

}  // namespace engine
