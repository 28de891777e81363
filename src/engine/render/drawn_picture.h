#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/base/math.h"
#include "engine/render/window.h"

namespace engine {

/// Sums up what makes shapes alike, word by word.
class ShapeKey {
public:
    void Add(std::uint32_t word) { _value = (_value ^ word) * 0x100000001b3u; }
    void Add(std::uint64_t word) {
        Add(static_cast<std::uint32_t>(word));
        Add(static_cast<std::uint32_t>(word >> 32));
    }
    void Add(float value) { Add(std::bit_cast<std::uint32_t>(value)); }
    /// To a 64th of a pixel: a place worked out through another transform differs in its last bits.
    void AddPlace(float pixels) { Add(static_cast<std::uint32_t>(static_cast<std::int32_t>(std::round(pixels * 64)))); }
    std::uint64_t Value() const { return _value; }

private:
    std::uint64_t _value = 0xcbf29ce484222325u;
};

inline float RectArea(const Rect2& rect) {
    return std::max(rect.width, 0.f) * std::max(rect.height, 0.f);
}

/// Empty, but at a place within both, where they do not meet.
inline Rect2 RectOverlap(const Rect2& a, const Rect2& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    return Rect2::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

/// One quad or mesh of a picture, as it will be sent.
struct DrawnShape {
    /// The same for shapes drawn alike: where, how, with what and within what clip.
    std::uint64_t key;
    int firstVertex;
    int firstIndex;
    /// For a quad cut about hidden areas, where among the whole quads the whole of it is; else -1.
    int whole;
    int page;
    /// Among the picture's clips, or none.
    int clip;
    float pixels;
    /// In pixels.
    Rect2 bounds;
    /// The quads and meshes that the tally counts: the pieces of a cut quad apart.
    int sent;
    bool isOpaque;
};

/// A picture as the painter has drawn it, in pixels, before any of it is sent: its shapes in order, and the vertices
/// and indices that they own, indices counted from the picture's first vertex.
struct DrawnPicture {
    std::span<const PixelVertex> vertices;
    std::span<const int> indices;
    /// Quads cut about hidden areas, uncut, which a kept picture is made of.
    std::span<const PixelVertex> wholeQuads;
    std::span<const DrawnShape> shapes;
    /// In pixels.
    std::span<const Rect2> clips;
    Vec2i size{0};

    /// Where the vertices and indices of the shape end, which is where the next one's begin.
    std::pair<int, int> EndOf(std::size_t shape) const {
        return shape + 1 < shapes.size()
                   ? std::pair(shapes[shape + 1].firstVertex, shapes[shape + 1].firstIndex)
                   : std::pair(static_cast<int>(vertices.size()), static_cast<int>(indices.size()));
    }
    /// What of the shape lies on the picture and within its clip.
    Rect2 Shown(const DrawnShape& shape) const {
        const Rect2 picture = Rect2::FromCorners(Vec2(0), size);
        return RectOverlap(shape.bounds, shape.clip >= 0 ? RectOverlap(clips[shape.clip], picture) : picture);
    }
};

}  // namespace engine
