#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/bounds.h"
#include "engine/render/sprite.h"
#include "engine/render/window.h"

namespace engine {

class Atlas;

/// How a shape is coloured.
struct Paint {
    Color color;
    /// Adds light instead of covering.
    bool additive = false;
    SpriteLook look = SpriteLook::Normal;
    /// With this the tint runs from `color` at the top of the area to here at its bottom.
    std::optional<Color> bottomColor;
};

struct MeshVertex {
    Vec2 position;
    /// From 0 to 1 over the sprite, y up.
    Vec2 uv;
    Color color;
};

/// Draws shapes in the order given and sends them to the graphics card in as few batches as it can: only a change of
/// clip or of atlas page ends one. Coordinates have y up and go through the current transform to the screen.
class Painter {
public:
    Painter(Window& window, Atlas& atlas);

    /// Shapes mostly come in runs that share a transform, which is then worked out once: the bits tell it at once.
    void SetTransform(const Affine& localToScreen) {
        if (std::memcmp(&localToScreen, &_localToScreen, sizeof(Affine)) != 0) ChangeTransform(localToScreen);
    }
    /// In screen coordinates. Nothing lifts the clip.
    void SetClip(const std::optional<Rect2>& clip);
    /// What shapes drawn later will paint over opaquely, in screen coordinates: of what is drawn until the next call,
    /// nothing in these areas is sent.
    void SetHidden(std::span<const Rect2> areas);
    /// Real pixels per local unit, along the axis that is stretched most.
    float PixelScale() const { return _pixelScale; }

    void DrawSprite(const Sprite& sprite, const Rect2& area, const Paint& paint = {});
    /// Over a parallelogram: the way for a sprite turned in the current transform.
    void DrawSprite(const Sprite& sprite, const Quad& quad, const Paint& paint = {});
    /// Of the sprite laid over `area`, only `part`, which goes from 0 to 1 over both.
    void DrawPart(const Sprite& sprite, const Rect2& area, const Rect2& part, const Paint& paint = {});
    /// Only the wedge about the middle that begins at `startDegrees` (0 is right, 90 up) and sweeps counter-clockwise,
    /// or clockwise when negative.
    void DrawArc(const Sprite& sprite, const Rect2& area, float startDegrees, float sweepDegrees,
                 const Paint& paint = {});
    /// Keeps the sprite's borders at `borderScale` units a pixel, or smaller when they do not fit, and stretches the
    /// rest.
    void DrawSliced(const Sprite& sprite, const Rect2& area, const Paint& paint = {}, float borderScale = 1);
    /// Where `DrawSliced` draws `part` of the sprite, which goes from 0 to 1 over it.
    static Rect2 SlicedPart(const Sprite& sprite, const Rect2& area, const Rect2& part, float borderScale);
    /// Repeats the sprite from the lower left corner. Tiles off the screen cost nothing.
    void DrawTiled(const Sprite& sprite, const Rect2& area, Vec2 tileSize, const Paint& paint = {});
    /// Triangles, plain when there is no sprite. `spriteSize` is about how large the whole sprite would appear.
    void DrawMesh(const Sprite* sprite, Vec2 spriteSize, std::span<const MeshVertex> vertices,
                  std::span<const int> indices, bool additive = false);

    void FillRect(const Rect2& area, const Paint& paint);
    void DrawLine(Vec2 from, Vec2 to, Color color, float width = 1);

    /// For those who keep pictures of their own in the atlas, as text does.
    Atlas& GetAtlas() const { return _atlas; }
    void DrawRegion(const AtlasRegion& region, const Rect2& area, const Paint& paint) {
        DrawRegion(region, Quad::Of(area), paint);
    }
    void DrawRegion(const AtlasRegion& region, const Quad& quad, const Paint& paint);
    /// Of the region laid over `quad`, only `part` (from 0 to 1 over both), with a colour at each of its corners:
    /// bottom left, bottom right, top right, top left.
    void DrawRegionPart(const AtlasRegion& region, const Quad& quad, const Rect2& part,
                        const std::array<Color, 4>& corners, bool additive = false);

    /// For the render system: around all drawing of one picture.
    void Begin(Color background);
    void Flush();

    /// What the picture drawn last, or being drawn, cost: a shape is a quad or a mesh, and what they cover is counted
    /// in screens, a pixel as often as it is painted.
    struct Tally {
        int shapes = 0;
        float coveredScreens = 0;
    };
    Tally PictureTally() const;

private:
    void ChangeTransform(const Affine& localToScreen);
    AtlasRegion RegionOf(const Sprite& sprite, Vec2 drawnSize, SpriteLook look) const;
    /// The same from the square of the drawn size.
    AtlasRegion RegionOfSquare(const Sprite& sprite, Vec2 squaredSize, SpriteLook look) const;
    /// Shapes drawn one after another often share their colour, which is then converted once.
    Rgba32 VertexColorOf(Color color, bool additive);
    void UsePage(int page);
    /// The triangles of `count` quads, each of four vertices in order, numbered from the first vertex of the batch.
    std::span<const int> QuadIndices(std::size_t count);
    /// For a shape that is not a quad: from here on the batch lists its indices.
    void ListIndices();
    /// Counts the triangles listed from `firstIndex` on as one shape.
    void TallyTriangles(std::size_t firstIndex);
    void AddQuad(const Quad& quad, Vec2 uvMin, Vec2 uvMax, Rgba32 bottom, Rgba32 top) {
        AddQuad(quad, uvMin, uvMax, {bottom, bottom, top, top});
    }
    /// Corners in the order of `DrawRegion`.
    void AddQuad(const Quad& quad, Vec2 uvMin, Vec2 uvMax, const std::array<Rgba32, 4>& colors);
    void AddPixelQuad(const Quad& pixels, Vec2 uvMin, Vec2 uvMax, const std::array<Rgba32, 4>& colors);
    /// In pixels, in the order of `DrawRegion`.
    void AddCorners(const std::array<Vec2, 4>& positions, Vec2 uvMin, Vec2 uvMax, const std::array<Rgba32, 4>& colors);
    /// Of an upright quad of one colour, in pixels, the part from `from` to `to` (0 to 1 across and up) that no hidden
    /// area from `firstHidden` on covers.
    void AddUnhiddenPart(const Quad& pixels, Vec2 uvMin, Vec2 uvMax, Rgba32 color, Vec2 from, Vec2 to,
                         std::size_t firstHidden);
    /// `piece` of a shape whose gradient spans `area`, showing `part` of the region.
    void AddPiece(const AtlasRegion& region, const Rect2& area, const Rect2& piece, const Rect2& part,
                  const Paint& paint);

    /// Grows like a vector, but appending is a comparison and a write: painting appends for every shape of every frame.
    template <class T>
    class AppendBuffer {
    public:
        /// Room for `count` more at the end, for the caller to fill.
        T* Append(std::size_t count) {
            if (_size + count > _capacity) {
                _storage.resize(std::max(2 * _capacity, _size + count));
                _capacity = _storage.size();
            }
            T* const end = _storage.data() + _size;
            _size += count;
            return end;
        }
        std::size_t Size() const { return _size; }
        void Clear() { _size = 0; }
        std::span<const T> Items() const { return {_storage.data(), _size}; }

    private:
        std::vector<T> _storage;
        std::size_t _size = 0;
        std::size_t _capacity = 0;
    };

    Window& _window;
    Atlas& _atlas;
    Affine _screenToPixels;
    Affine _localToScreen;
    Affine _localToPixels;
    float _pixelScale = 1;
    std::optional<Rect2> _clip;
    /// In pixels.
    std::vector<Rect2> _hidden;
    Color _lastColor;
    bool _lastAdditive = false;
    Rgba32 _lastVertexColor;
    int _page = 0;
    AppendBuffer<PixelVertex> _vertices;
    /// While a batch holds quads alone, their indices are `QuadIndices`, the same every frame, and none are written.
    bool _quadsOnly = true;
    AppendBuffer<int> _indices;
    std::vector<int> _quadIndices;
    int _shapes = 0;
    float _coveredPixels = 0;
    float _picturePixels = 1;
};

}  // namespace engine
