/*
 * Turns runs of shapes into draw calls on the window, either straight onto the screen or into a
 * kept picture that is later drawn back as textured rectangles. Each path gathers neighbours that
 * can share a call, counts their indices from the batch's own first vertex, sets the clip and
 * draws. The two scratch vectors are shared by the paths and refilled for each batch, so nothing
 * in them outlasts a call. The clip last set is remembered by its number, to skip needless
 * changes.
 */
#include "engine/render/shape_sender.h"

#include <algorithm>

#include "engine/render/atlas.h"
#include "engine/render/kept_layers.h"
#include "engine/render/window.h"

namespace engine {

void ShapeSender::Send(const DrawnPicture& picture, std::size_t first, std::size_t end) {
    const std::span<const DrawnShape> shapes = picture.shapes;
    for (std::size_t i = first; i < end;) {
        const DrawnShape& head = shapes[i];
        std::size_t next = i + 1;
        while (next < end && shapes[next].page == head.page && shapes[next].clip == head.clip &&
               shapes[next].isOpaque == head.isOpaque)
            ++next;
        // One span from the head's first vertex to the last shape's end serves the whole batch, so
        // shapes must store their vertices and indices one after another in drawing order.
        const auto [endVertex, endIndex] = picture.EndOf(next - 1);
        const std::span<const int> indices = BatchIndices(picture, head, endIndex);
        if (!indices.empty()) {
            UseClip(picture, head.clip);
            _window.DrawTriangles(_atlas.PageTexture(head.page),
                                  picture.vertices.subspan(head.firstVertex, endVertex - head.firstVertex), indices,
                                  !head.isOpaque);
        }
        i = next;
    }
}

std::span<const int> ShapeSender::BatchIndices(const DrawnPicture& picture, const DrawnShape& head, int endIndex) {
    const std::span<const int> indices = picture.indices.subspan(head.firstIndex, endIndex - head.firstIndex);
    // Most pictures are one batch, whose indices are counted from its first vertex already.
    if (head.firstVertex == 0) return indices;
    // With a first vertex of 8, the indices 8, 9, 10 become 0, 1, 2. The span returned points into
    // the scratch vector and holds until that is next refilled.
    _batchIndices.resize(indices.size());
    std::ranges::transform(indices, _batchIndices.begin(), [&](int index) { return index - head.firstVertex; });
    return _batchIndices;
}

// For an origin of (100, 50) and a height of 40, the point (110, 60) becomes (10, 10), or (10, 30)
// upside down.
Vec2 ShapeSender::InPicture(Vec2 point, Vec2 origin, float height) const {
    const Vec2 inside = point - origin;
    return _window.FillsTargetsUpsideDown() ? Vec2(inside.x, height - inside.y) : inside;
}

void ShapeSender::SendWhole(const DrawnPicture& picture, std::size_t first, std::size_t end, Vec2 origin,
                            float height) {
    for (std::size_t i = first; i < end;) {
        const DrawnShape& head = picture.shapes[i];
        _wholeVertices.clear();
        _batchIndices.clear();
        // The head matches itself, so this takes at least one shape and the outer loop moves on
        // even when the batch turns out empty.
        for (; i < end && picture.shapes[i].page == head.page && picture.shapes[i].clip == head.clip; ++i) {
            AddWhole(picture, i);
        }
        if (_batchIndices.empty()) continue;
        for (PixelVertex& vertex : _wholeVertices) vertex.position = InPicture(vertex.position, origin, height);
        if (head.clip >= 0) {
            // The rows and columns that the screen's clip keeps, and no others.
            const Rect2 pixels = _window.WholePixelsOf(picture.clips[head.clip]);
            const Vec2 a = InPicture(pixels.Min(), origin, height);
            const Vec2 b = InPicture(pixels.Max(), origin, height);
            // Upside down, the lower corner gets the larger y, so the corners are sorted again.
            // This sets the window's clip without noting it in `_windowClip`, which is why
            // ForgetClip exists.
            _window.SetClip(Rect2::FromCorners(glm::min(a, b), glm::max(a, b)));
        } else {
            _window.SetClip(std::nullopt);
        }
        _window.DrawTriangles(_atlas.PageTexture(head.page), _wholeVertices, _batchIndices);
    }
}

void ShapeSender::AddWhole(const DrawnPicture& picture, std::size_t shape) {
    const DrawnShape& drawn = picture.shapes[shape];
    const int base = static_cast<int>(_wholeVertices.size());
    // A cut quad has its four uncut corners in `wholeQuads` from this index on; a negative index
    // means that the shape's own vertices serve.
    if (drawn.whole >= 0) {
        const std::span<const PixelVertex> corners = picture.wholeQuads.subspan(drawn.whole, 4);
        _wholeVertices.insert(_wholeVertices.end(), corners.begin(), corners.end());
        for (const int corner : {0, 1, 2, 0, 2, 3}) _batchIndices.push_back(base + corner);
        return;
    }
    const auto [endVertex, endIndex] = picture.EndOf(shape);
    _wholeVertices.insert(_wholeVertices.end(), picture.vertices.begin() + drawn.firstVertex,
                          picture.vertices.begin() + endVertex);
    // With 4 vertices already in the batch and a first vertex of 20, index 22 becomes 6.
    for (int index = drawn.firstIndex; index < endIndex; ++index)
        _batchIndices.push_back(base + picture.indices[index] - drawn.firstVertex);
}

void ShapeSender::SendKept(const KeptPicture& kept) {
    const Vec2 size = kept.size;
    const Vec2 room = kept.pictureSize;
    constexpr Rgba32 White{255, 255, 255, 255};
    UseClip({}, -1);
    for (const bool blends : {true, false}) {
        _wholeVertices.clear();
        _batchIndices.clear();
        for (const Rect2& area : blends ? kept.areas : kept.opaqueAreas) {
            const int base = static_cast<int>(_wholeVertices.size());
            for (const Vec2& corner :
                 {area.Min(), Vec2(area.Max().x, area.y), area.Max(), Vec2(area.x, area.Max().y)}) {
                // The position stays in screen coordinates, while the texture coordinate is a
                // share of the whole texture, which may be larger than the part in use: 64 pixels
                // into a texture 128 wide gives 0.5.
                _wholeVertices.push_back({corner, White, InPicture(corner, kept.origin, size.y) / room});
            }
            for (const int corner : {0, 1, 2, 0, 2, 3}) _batchIndices.push_back(base + corner);
        }
        if (!_batchIndices.empty()) _window.DrawTriangles(*kept.picture, _wholeVertices, _batchIndices, blends);
    }
}

// Clips are compared by number and not by rectangle, so the remembered number means something only
// for the picture it came from.
void ShapeSender::UseClip(const DrawnPicture& picture, int clip) {
    if (clip == _windowClip) return;
    _windowClip = clip;
    _window.SetClip(clip >= 0 ? std::optional(picture.clips[clip]) : std::nullopt);
}

}  // namespace engine
