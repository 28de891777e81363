#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"

namespace engine {

/// A picture in memory, in rows from the top.
struct Bitmap {
    Vec2i size{0};
    std::vector<Rgba32> pixels;

    Bitmap() = default;
    explicit Bitmap(Vec2i size) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

    Rgba32& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    Rgba32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
};

}  // namespace engine
