#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/render/append_buffer.h"
#include "engine/render/bounds.h"
#include "engine/render/drawn_picture.h"
#include "engine/render/hidden_areas.h"
#include "engine/render/kept_layers.h"
#include "engine/render/shape_sender.h"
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

/// Draws shapes in the order given and sends them to the graphics card at the end of the picture, in as few batches as
/// it can: only a change of clip or of atlas page ends one. Coordinates have y up and go through the current transform
/// to the screen.
///
/// Shapes drawn alike from one picture to the next, one after another, such as the translucent layers over a moving
/// scene that a menu lays over it, are blended once into a picture of their own, which is then drawn in their stead
/// while they stay the same: one layer of blending instead of many. The picture is the same up to rounding.
class Painter {
public:
    Painter(Window& window, Atlas& atlas);

    /// Shapes mostly come in runs that share a transform, which is then worked out once: the bits tell it at once.
    /// Compared as floats, the transforms take 0.15% more of the painter's instructions in Painter/shapes
    /// (bench/painter_bench.cpp).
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

    /// For the render system: around all drawing of one picture. `Flush` sends what was drawn.
    void Begin(Color background);
    void Flush();
    /// Lets go of the pictures kept of layers that stay the same, which are made again as they pay.
    void ForgetKept() { _kept.Forget(); }

    /// How far the picture being drawn has come, so that what is drawn after can be taken back.
    struct Mark {
        std::size_t vertices;
        std::size_t indices;
        std::size_t wholes;
        std::size_t pictureShapes;
        int shapes;
        float coveredPixels;
    };
    Mark MarkPicture() const {
        return {_vertices.Size(), _indices.Size(), _wholeQuads.Size(), _pictureShapes.size(), _shapes, _coveredPixels};
    }
    /// Takes back all drawn since `mark` was made, in this picture. The clip and the transform stay as they are.
    void RewindTo(const Mark& mark) {
        _vertices.Shrink(mark.vertices);
        _indices.Shrink(mark.indices);
        _wholeQuads.Shrink(mark.wholes);
        _pictureShapes.resize(std::min(mark.pictureShapes, _pictureShapes.size()));
        _shapes = mark.shapes;
        _coveredPixels = mark.coveredPixels;
    }

    /// What the picture drawn last, or being drawn, cost: a shape is a quad or a mesh, and what they cover is counted
    /// in screens, a pixel as often as it is painted. The memory the painter holds for kept pictures is counted in
    /// textures of the picture's size, those spare included.
    struct Tally {
        int shapes = 0;
        float coveredScreens = 0;
        int keptTextures = 0;
        /// The atlas's pages held as the picture ended, each a texture.
        int atlasPages = 0;
    };
    Tally PictureTally() const;

private:
    void ChangeTransform(const Affine& localToScreen);
    AtlasRegion RegionOf(const Sprite& sprite, Vec2 drawnSize, SpriteLook look) const;
    /// The same from the square of the drawn size.
    AtlasRegion RegionOfSquare(const Sprite& sprite, Vec2 squaredSize, SpriteLook look) const;
    /// Shapes drawn one after another often share their colour, which is then converted once.
    Rgba32 VertexColorOf(Color color, bool additive);
    void UsePage(int page) { _page = page; }
    void AddQuad(const Quad& quad, Vec2 uvMin, Vec2 uvMax, Rgba32 bottom, Rgba32 top) {
        AddQuad(quad, uvMin, uvMax, {bottom, bottom, top, top});
    }
    /// Corners in the order of `DrawRegion`.
    void AddQuad(const Quad& quad, Vec2 uvMin, Vec2 uvMax, const std::array<Rgba32, 4>& colors);
    void AddPixelQuad(const Quad& pixels, Vec2 uvMin, Vec2 uvMax, const std::array<Rgba32, 4>& colors);
    /// In pixels, in the order of `DrawRegion`.
    void AddCorners(const std::array<Vec2, 4>& positions, Vec2 uvMin, Vec2 uvMax, const std::array<Rgba32, 4>& colors);
    /// `piece` of a shape whose gradient spans `area`, showing `part` of the region.
    void AddPiece(const AtlasRegion& region, const Rect2& area, const Rect2& piece, const Rect2& part,
                  const Paint& paint);

    /// Where a shape's vertices, indices and whole quads begin.
    struct ShapeStart {
        std::size_t vertices;
        std::size_t indices;
        std::size_t wholes;
    };
    ShapeStart Start() const { return {_vertices.Size(), _indices.Size(), _wholeQuads.Size()}; }
    /// The vertices and indices appended from `start` on are one more shape.
    void EndShape(const ShapeStart& start);
    /// The same, once what makes it alike to others and what it covers are known; `sent` counts its pieces.
    void AddShape(ShapeKey key, const Rect2& bounds, float pixels, const ShapeStart& start, bool isCut, int sent);
    /// The shape among the picture's, for sending and for the next picture to be matched against.
    void Record(ShapeKey key, const Rect2& bounds, float pixels, const ShapeStart& start, bool isCut, int sent);
    /// Whether the shape being ended goes to the graphics card in one batch with the last one recorded.
    bool IsSentWithLast() const;
    /// Of an upright quad of one colour, in pixels, one of the parts that no hidden area covers.
    void AddUnhiddenPart(const Quad& pixels, Vec2 uvMin, Vec2 uvMax, Rgba32 color, const HiddenAreas::Part& part);
    DrawnPicture Drawn() const;
    void SendPicture();

    Window& _window;
    Atlas& _atlas;
    Affine _screenToPixels;
    Affine _localToScreen;
    Affine _localToPixels;
    float _pixelScale = 1;
    std::optional<Rect2> _clip;
    HiddenAreas _hidden;
    /// Kept so that cutting a quad allocates nothing.
    std::vector<HiddenAreas::Part> _unhiddenParts;
    Color _lastColor;
    bool _lastAdditive = false;
    Rgba32 _lastVertexColor;
    int _page = 0;
    /// Of the whole picture, with indices counted from its first vertex.
    AppendBuffer<PixelVertex> _vertices;
    AppendBuffer<int> _indices;

    std::vector<DrawnShape> _pictureShapes;
    /// Quads cut about hidden areas, uncut, which a kept picture is made of.
    AppendBuffer<PixelVertex> _wholeQuads;
    /// While a quad is being cut, its pieces are one shape.
    bool _isCutting = false;
    /// Whether the shapes drawn now paint every pixel they cover opaquely: they are then sent without blending, which
    /// gives the same picture for less work.
    bool _isOpaque = false;
    /// Marks the shapes drawn while it lives as opaque, or not.
    class OpaqueShapes {
    public:
        OpaqueShapes(Painter& painter, bool isOpaque) : _painter(painter) { _painter._isOpaque = isOpaque; }
        ~OpaqueShapes() { _painter._isOpaque = false; }
        OpaqueShapes(const OpaqueShapes&) = delete;
        OpaqueShapes& operator=(const OpaqueShapes&) = delete;

    private:
        Painter& _painter;
    };
    /// The clips of the picture, in pixels.
    std::vector<Rect2> _clips;
    int _clipIndex = -1;

    ShapeSender _sender;
    KeptLayers _kept;
    Vec2i _pictureSize{0};
    int _shapes = 0;
    float _coveredPixels = 0;
    float _picturePixels = 1;
};

}  // namespace engine
