#pragma once

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/base/math.h"
#include "engine/render/window.h"

namespace engine {

/// Sums up what makes shapes alike, two words at a time.
class ShapeKey {
public:
    void Add(std::uint64_t word) { _value = std::rotl((_value ^ word) * 0x9e3779b97f4a7c15u, 29); }
    void Add(std::uint32_t low, std::uint32_t high) { Add(low | static_cast<std::uint64_t>(high) << 32); }
    void Add(std::uint32_t word) { Add(static_cast<std::uint64_t>(word)); }
    void Add(Vec2 value) { Add(std::bit_cast<std::uint32_t>(value.x), std::bit_cast<std::uint32_t>(value.y)); }
    void Add(Vec2 a, Vec2 b) {
        Add(a);
        Add(b);
    }
    void Add(Rgba32 color, Vec2 uv) {
        Add(std::bit_cast<std::uint32_t>(color), std::bit_cast<std::uint32_t>(uv.x));
        Add(std::bit_cast<std::uint32_t>(uv.y));
    }
    void Add(const std::array<Rgba32, 4>& colors) {
        Add(std::bit_cast<std::uint32_t>(colors[0]), std::bit_cast<std::uint32_t>(colors[1]));
        Add(std::bit_cast<std::uint32_t>(colors[2]), std::bit_cast<std::uint32_t>(colors[3]));
    }
    /// To a 64th of a pixel: a place worked out through another transform differs in its last bits.
    void AddPlace(float pixels) { Add(Place(pixels)); }
    void AddPlaces(Vec2 pixels) { Add(Place(pixels.x), Place(pixels.y)); }
    std::uint64_t Value() const { return _value; }

private:
    static std::uint32_t Place(float pixels) { return static_cast<std::uint32_t>(std::lrint(pixels * 64)); }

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

/// One quad or mesh of a picture, as it will be sent. A picture that is not matched with the next has a record only
/// where a batch must begin, which then stands for all the shapes up to the next.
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
