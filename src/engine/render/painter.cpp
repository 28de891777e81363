/*
 * Turns sprites, meshes, lines and filled rectangles into vertices and indices in pixels, gathered
 * over a picture and sent together. `Begin` resets a picture's state, the drawing calls append
 * shapes under the current transform, clip, hidden areas and atlas page, and `Flush` sends them.
 * Quads pass through `AddQuad`, which drops or cuts what hidden areas cover, while arcs and meshes
 * append their own corners between `Start` and `EndShape`. Both ways meet in `AddShape`, which
 * keeps the tally and records the shape. `SendPicture` then puts kept pictures in the place of the
 * runs of shapes that they hold.
 */
#include "engine/render/painter.h"

#include <array>
#include <bit>
#include <cstring>
#include <limits>
#include <utility>

#include "engine/render/atlas.h"
#include "engine/render/bounds.h"
#include "engine/render/sprite_images.h"

namespace engine {
namespace {

/// Beyond this many tiles on the screen each would be a speck, and the frame would stall.
constexpr float MostTiles = 20'000;

// Channels are multiplied by alpha here: red 1 at alpha 0.5 becomes 128. An additive colour keeps
// its channels but gets alpha 0, so that premultiplied blending takes nothing away from what lies
// beneath.
Rgba32 VertexColor(Color color, bool additive) {
    const float alpha = Clamp01(color.a);
    const auto channel = [](float value) { return SaturatingCast<std::uint8_t>(value * 255 + 0.5f); };
    return {channel(color.r * alpha), channel(color.g * alpha), channel(color.b * alpha),
            additive ? std::uint8_t{0} : channel(alpha)};
}

/// `height` goes from 0 at the bottom of the painted area to 1 at its top.
Rgba32 VertexColor(const Paint& paint, float height) {
    // The two colours are mixed before alpha is multiplied in, and `paint.color` is the one at the
    // top.
    return VertexColor(paint.bottomColor ? Lerp(*paint.bottomColor, paint.color, height) : paint.color, paint.additive);
}

/// Whether the sprite painted so covers what lies under it in every pixel it touches.
bool IsOpaque(const Sprite& sprite, const Paint& paint) {
    // Additive paint lets what is beneath show through whatever its alpha, and a gradient is
    // opaque only if both its ends are.
    return sprite.IsKnownOpaque() && !paint.additive && paint.color.a >= 1 &&
           (!paint.bottomColor || paint.bottomColor->a >= 1);
}

// A gradient with one clear end still paints something, so both ends must be clear. This holds for
// additive paint too, since its channels are multiplied by alpha.
bool IsInvisible(const Paint& paint) {
    return paint.color.a <= 0 && (!paint.bottomColor || paint.bottomColor->a <= 0);
}

/// Units a pixel of the sprite's borders, as `DrawSliced` takes them.
float SliceScale(const Sprite& sprite, const Rect2& area, float borderScale) {
    // Both axes shrink together, so that round corners stay round.
    const Vec4 border = sprite.Border();
    // How far the borders could grow along each axis before they fill it: borders of 20 and 20 in
    // an area 30 wide give 0.75, which then wins over a `borderScale` of 1. The small lower limit
    // keeps an axis without borders from dividing by zero.
    const Vec2 room = area.Size() / glm::max(Vec2(border.x + border.z, border.y + border.w), 1e-3f);
    return std::min({borderScale, room.x, room.y});
}

Vec2 PointIn(const Rect2& area, Vec2 share) {
    return area.Min() + area.Size() * share;
}

/// Where a ray from the middle of the unit square leaves it.
Vec2 EdgeOfSquare(float degrees) {
    // Dividing by the larger component puts that one exactly half a unit from the middle, on a
    // side. A unit vector's larger component is never below about 0.7, so the division cannot be
    // by zero.
    const Vec2 direction = Rotation::FromDegrees(degrees).Right();
    return Vec2(0.5f) + direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
}

}  // namespace

// Members are initialised in the order they are declared, so `_lastColor` and `_lastAdditive` must
// stand before `_lastVertexColor`. The remembered colour is then right from the first lookup on.
Painter::Painter(Window& window, Atlas& atlas)
    : _window(window),
      _atlas(atlas),
      _lastVertexColor(VertexColor(_lastColor, _lastAdditive)),
      _sender(window, atlas),
      _kept(window, atlas) {}

void Painter::Begin(Color background) {
    const Vec2 pixels = _window.BeginPicture(background);
    const Vec2 density = pixels / Vec2(_window.ScreenSize());
    // The screen's y runs up and the picture's runs down. With two pixels a unit and a picture
    // 1200 pixels high, the screen point (10, 100) lands on pixel (20, 1000).
    _screenToPixels = {{density.x, 0}, {0, -density.y}, {0, pixels.y}};
    _shapes = 0;
    _coveredPixels = 0;
    // `PictureTally` divides by this, so a picture without pixels still counts as one.
    _picturePixels = std::max(pixels.x * pixels.y, 1.f);
    _pictureSize = Vec2i(pixels);
    _clip.reset();
    _clips.clear();
    _clipIndex = -1;
    // Hidden areas last for one picture at most: whoever wants some must set them again after
    // `Begin`.
    _hidden.Set({}, _screenToPixels);
    _page = 0;
    _vertices.Clear();
    _indices.Clear();
    _pictureShapes.clear();
    _wholeQuads.Clear();
    // Must follow the new `_screenToPixels`, from which the local transform to pixels is worked
    // out.
    ChangeTransform({});
}

// Transform, clip and page outlive the flush, so drawing can go on in the same picture. `_clips`
// is left alone for that reason: `_clipIndex` still points into it.
void Painter::Flush() {
    SendPicture();
    _vertices.Clear();
    _indices.Clear();
    _pictureShapes.clear();
    _wholeQuads.Clear();
}

// The covered pixels become a number of layers: 3 means that the picture was painted three times
// over on average. Sending swaps the counts of shapes for those of the kept pictures drawn
// instead, so before a flush this tells what was drawn, and after it what was sent.
Painter::Tally Painter::PictureTally() const {
    return {_shapes, _coveredPixels / _picturePixels, _kept.TextureCount(), _atlas.PageCount()};
}

void Painter::ChangeTransform(const Affine& localToScreen) {
    _localToScreen = localToScreen;
    _localToPixels = _screenToPixels * localToScreen;
    // The longer of the two axes counts, so that a sprite stretched unevenly gets a picture fine
    // enough for its more enlarged direction.
    _pixelScale = std::sqrt(std::max(SquaredLength(_localToPixels.x), SquaredLength(_localToPixels.y)));
}

void Painter::SetClip(const std::optional<Rect2>& clip) {
    // Setting the same clip again keeps its index, which lets the shapes before and after share a
    // record.
    if (clip == _clip) return;
    _clip = clip;
    _clipIndex = -1;
    if (!clip) return;
    const Vec2 bottomLeft = _screenToPixels.Point(clip->Min());
    const Vec2 topRight = _screenToPixels.Point(clip->Max());
    _clipIndex = static_cast<int>(_clips.size());
    // The y axis flips on the way to pixels, so the lower corner in pixels takes its y from the
    // top of the clip. The clip is given in screen units, and the local transform has no part in
    // it.
    _clips.push_back(Rect2::FromCorners({bottomLeft.x, topRight.y}, {topRight.x, bottomLeft.y}));
}

// These apply to quads drawn from here on. Arcs and meshes are not cut or dropped, as only
// `AddQuad` asks for hidden areas.
void Painter::SetHidden(std::span<const Rect2> areas) {
    _hidden.Set(areas, _screenToPixels);
}

void Painter::DrawSprite(const Sprite& sprite, const Rect2& area, const Paint& paint) {
    const Rect2 hole = sprite.ClearMiddle();
    if (hole.width <= 0 || hole.height <= 0) return DrawSprite(sprite, Quad::Of(area), paint);
    if (IsInvisible(paint)) return;
    // Only the frame about the clear middle, which is all that drawing there would change: below it, above it, and
    // to its left and right.
    const AtlasRegion region = RegionOf(sprite, area.Size(), paint.look);
    // The hole is in shares of the sprite. For one from 0.25 to 0.75, the bands below and above
    // run the full width and the side pieces span only heights 0.25 to 0.75, so no translucent
    // pixel is blended twice.
    const Vec2 low = hole.Min();
    const Vec2 high = hole.Max();
    for (const Rect2& part :
         {Rect2::FromCorners(Vec2(0), {1, low.y}), Rect2::FromCorners({0, high.y}, Vec2(1)),
          Rect2::FromCorners({0, low.y}, {low.x, high.y}), Rect2::FromCorners({high.x, low.y}, {1, high.y})}) {
        AddPiece(region, area, Rect2::FromCorners(PointIn(area, part.Min()), PointIn(area, part.Max())), part, paint);
    }
}

void Painter::DrawSprite(const Sprite& sprite, const Quad& quad, const Paint& paint) {
    if (IsInvisible(paint)) return;
    // From the squares of the sides, which need no square root. Finding the region makes the picture that tells
    // whether the sprite is opaque.
    const AtlasRegion region = RegionOfSquare(sprite, {SquaredLength(quad.across), SquaredLength(quad.up)}, paint.look);
    const OpaqueShapes opaque(*this, IsOpaque(sprite, paint));
    DrawRegion(region, quad, paint);
}

void Painter::DrawRegion(const AtlasRegion& region, const Quad& quad, const Paint& paint) {
    // Comes before any corner is added, because the shape's record and key take the page in use.
    UsePage(region.page);
    const Rgba32 top = VertexColorOf(paint.color, paint.additive);
    // Two calls rather than a choice of colour, which would take the colour apart into its bytes and put it together.
    if (paint.bottomColor) {
        // The bottom colour goes around the remembered one: the two would push each other out of
        // that single place, and a row of like gradients would never find its top colour there.
        AddQuad(quad, region.bottomLeft, region.topRight, VertexColor(*paint.bottomColor, paint.additive), top);
    } else {
        AddQuad(quad, region.bottomLeft, region.topRight, top, top);
    }
}

void Painter::DrawRegionPart(const AtlasRegion& region, const Quad& quad, const Rect2& part,
                             const std::array<Color, 4>& corners, bool additive) {
    // `part` is in shares of the quad, so x 0.5 and width 0.5 give its right half. The colours go
    // from the bottom left corner to the bottom right, top right and top left, the order in which
    // `AddCorners` takes them.
    UsePage(region.page);
    const Quad piece{quad.corner + quad.across * part.x + quad.up * part.y, quad.across * part.width,
                     quad.up * part.height};
    AddQuad(piece, region.At(part.Min()), region.At(part.Max()),
            {VertexColor(corners[0], additive), VertexColor(corners[1], additive), VertexColor(corners[2], additive),
             VertexColor(corners[3], additive)});
}

void Painter::DrawPart(const Sprite& sprite, const Rect2& area, const Rect2& part, const Paint& paint) {
    if (IsInvisible(paint)) return;
    // Held to the sprite, as shares beyond it would read the atlas outside its region. A part from
    // 0.5 to 1.5 draws the right half, and one wholly outside shrinks to nothing, which `AddPiece`
    // skips.
    const Vec2 min = glm::clamp(part.Min(), 0.f, 1.f);
    const Vec2 max = glm::clamp(part.Max(), 0.f, 1.f);
    const AtlasRegion region = RegionOf(sprite, area.Size(), paint.look);
    const OpaqueShapes opaque(*this, IsOpaque(sprite, paint));
    AddPiece(region, area, Rect2::FromCorners(PointIn(area, min), PointIn(area, max)), Rect2::FromCorners(min, max),
             paint);
}

void Painter::DrawArc(const Sprite& sprite, const Rect2& area, float startDegrees, float sweepDegrees,
                      const Paint& paint) {
    if (std::abs(sweepDegrees) >= 360) return DrawSprite(sprite, area, paint);
    // An endless sweep has already been drawn as the whole sprite above. What is left to catch
    // here is an endless start, or an angle that is not a number.
    if (IsInvisible(paint) || sweepDegrees == 0 || !std::isfinite(startDegrees + sweepDegrees)) return;
    const AtlasRegion region = RegionOf(sprite, area.Size(), paint.look);
    UsePage(region.page);
    const ShapeStart start = Start();
    // All the triangles fan out from this vertex, the middle of the sprite.
    const int middle = static_cast<int>(_vertices.Size());
    const auto addPoint = [&](Vec2 share) {
        *_vertices.Append(1) = {_localToPixels.Point(PointIn(area, share)), VertexColor(paint, share.y),
                                region.At(share)};
    };
    // A sweep backwards is drawn forwards from its other end: from 90 by -60 becomes 30 to 90.
    // Taking off whole turns keeps the angles small and so precise.
    float angle = std::fmod(startDegrees + std::min(sweepDegrees, 0.f), 360.f);
    const float end = angle + std::abs(sweepDegrees);
    addPoint(Vec2(0.5f));
    addPoint(EdgeOfSquare(angle));
    // One triangle for each side of the square that the wedge touches.
    for (float corner = std::floor((angle + 45) / 90) * 90 + 45; angle < end; corner += 90) {
        // Each step ends at the next corner of the square or at the end of the wedge. From 30 to
        // 90 degrees the first corner is 45, then 135 is cut to 90, which makes two triangles: 30
        // to 45 and 45 to 90. A start right on a corner goes on to the next, so no triangle is
        // empty.
        angle = std::min(corner, end);
        const int next = static_cast<int>(_vertices.Size());
        addPoint(EdgeOfSquare(angle));
        // The rim point added just before `next` is the one where the last triangle ended.
        std::ranges::copy(std::array{middle, next - 1, next}, _indices.Append(3));
    }
    // Reads everything appended since `start`, so it must come after the last vertex and index.
    EndShape(start);
}

void Painter::DrawSliced(const Sprite& sprite, const Rect2& area, const Paint& paint, float borderScale) {
    const Vec4 border = sprite.Border();
    if (border == Vec4(0)) return DrawSprite(sprite, area, paint);
    if (IsInvisible(paint) || area.width <= 0 || area.height <= 0) return;

    const Vec2 low(border.x, border.y);
    const Vec2 high(border.z, border.w);
    const float scale = SliceScale(sprite, area, borderScale);
    // The picture is chosen for the scale at which the borders are drawn, not for the size of the
    // area, to which only the middle stretches.
    const AtlasRegion region = RegionOf(sprite, sprite.Size() * scale, paint.look);
    const OpaqueShapes opaque(*this, IsOpaque(sprite, paint));

    // The four grid lines along each axis, on the area and then in shares of the sprite. A sprite
    // 30 wide with borders of 10, drawn 100 wide at scale 1, has lines at 0, 10, 90 and 100 and
    // shares of 0, 1/3, 2/3 and 1.
    const std::array<Vec2, 4> places{area.Min(), area.Min() + low * scale, area.Max() - high * scale, area.Max()};
    const std::array<Vec2, 4> shares{Vec2(0), glm::clamp(low / sprite.Size(), 0.f, 1.f),
                                     glm::clamp(1.f - high / sprite.Size(), 0.f, 1.f), Vec2(1)};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [&](const std::array<Vec2, 4>& lines) {
                return Rect2::FromCorners({lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y});
            };
            // Cells without width or height, as where the borders fill the area, are dropped in
            // `AddPiece`. It takes colours by height in the whole area, so a gradient runs on
            // across the rows.
            AddPiece(region, area, cell(places), cell(shares), paint);
        }
    }
}

// Tells where a part of the sprite lands when `DrawSliced` draws it over the area, and must use
// the same scale and grid lines. With a sprite 30 wide, borders of 10 and an area 100 wide from 0,
// share 1/6 lands at 5 and share 0.5 at 50.
Rect2 Painter::SlicedPart(const Sprite& sprite, const Rect2& area, const Rect2& part, float borderScale) {
    const Vec4 border = sprite.Border();
    const float scale = SliceScale(sprite, area, borderScale);
    const Vec2 low(border.x, border.y);
    const Vec2 high(border.z, border.w);
    const Vec2 middleMin = area.Min() + low * scale;
    const Vec2 middleMax = area.Max() - high * scale;
    // The borders keep their size and the middle stretches, along each axis apart.
    const auto place = [&](Vec2 share) {
        const Vec2 pixels = share * sprite.Size();
        Vec2 point;
        for (const int axis : {0, 1}) {
            const float inMiddle = sprite.Size()[axis] - low[axis] - high[axis];
            // A sprite that is all border has no middle to divide by, so every place is then
            // measured from the low side.
            if (pixels[axis] <= low[axis] || inMiddle <= 0) {
                point[axis] = area.Min()[axis] + pixels[axis] * scale;
            } else if (pixels[axis] >= sprite.Size()[axis] - high[axis]) {
                point[axis] = area.Max()[axis] - (sprite.Size()[axis] - pixels[axis]) * scale;
            } else {
                point[axis] = Lerp(middleMin[axis], middleMax[axis], (pixels[axis] - low[axis]) / inMiddle);
            }
        }
        return point;
    };
    return Rect2::FromCorners(place(part.Min()), place(part.Max()));
}

void Painter::DrawTiled(const Sprite& sprite, const Rect2& area, Vec2 tileSize, const Paint& paint) {
    // Written so that a tile size that is not a number is turned away along with zero and negative
    // ones.
    if (IsInvisible(paint) || !(tileSize.x > 0 && tileSize.y > 0)) return;
    // The screen in local units. Under a rotation this is the box about it, so some tiles just off
    // the screen are drawn too.
    const Rect2 onScreen = MappedBounds(_localToScreen.Inverse(), Rect2::FromCorners(Vec2(0), _window.ScreenSize()));
    // Tiles are numbered from the area's corner, so the pattern stays put while the view moves.
    // With tiles of 10 from 0 and the screen showing 25 to 62, the first is 2 and the count 7 - 2
    // = 5, which covers 20 to 70.
    const Vec2 first = glm::floor((glm::max(onScreen.Min(), area.Min()) - area.Min()) / tileSize);
    const Vec2 counts = glm::ceil((glm::min(onScreen.Max(), area.Max()) - area.Min()) / tileSize) - first;
    if (!(counts.x > 0 && counts.y > 0 && counts.x * counts.y <= MostTiles)) return;

    const AtlasRegion region = RegionOf(sprite, tileSize, paint.look);
    const OpaqueShapes opaque(*this, IsOpaque(sprite, paint));
    for (int row = 0; row < SaturatingCast(counts.y); ++row) {
        for (int column = 0; column < SaturatingCast(counts.x); ++column) {
            const Vec2 tile = first + Vec2(column, row);
            const Vec2 min = area.Min() + tile * tileSize;
            // Worked out just as the next tile's lower corner is, so neighbours meet exactly. The
            // last tile ends at the area's edge.
            const Vec2 max = glm::min(area.Min() + (tile + 1.f) * tileSize, area.Max());
            // A tile cut by the edge shows only its share of the sprite instead of being squeezed:
            // tiles of 10 in a width of 25 leave the third from 20 to 25, with part 0 to 0.5.
            const Rect2 part = Rect2::FromCorners(Vec2(0), glm::min((max - min) / tileSize, 1.f));
            AddPiece(region, area, Rect2::FromCorners(min, max), part, paint);
        }
    }
}

void Painter::DrawMesh(const Sprite* sprite, Vec2 spriteSize, std::span<const MeshVertex> vertices,
                       std::span<const int> indices, bool additive) {
    // Without a sprite, the plain region is asked for on the page in use, so that an untextured
    // mesh need not begin a new batch.
    const AtlasRegion region = sprite ? RegionOf(*sprite, spriteSize, SpriteLook::Normal) : _atlas.Plain(_page);
    UsePage(region.page);
    const ShapeStart start = Start();
    const int first = static_cast<int>(_vertices.Size());
    PixelVertex* corner = _vertices.Append(vertices.size());
    for (const MeshVertex& vertex : vertices) {
        *corner++ = {_localToPixels.Point(vertex.position), VertexColor(vertex.color, additive),
                     region.At(glm::clamp(vertex.uv, 0.f, 1.f))};
    }
    // The caller counts indices from its own first vertex, and the picture from its own. Each
    // index must be below the number of vertices given, as `EndShape` looks positions up by them.
    std::ranges::transform(indices, _indices.Append(indices.size()), [&](int index) { return first + index; });
    EndShape(start);
}

void Painter::FillRect(const Rect2& area, const Paint& paint) {
    if (IsInvisible(paint)) return;
    // There is no sprite to ask here, so the paint alone decides whether the rectangle is opaque.
    const OpaqueShapes opaque(
        *this, !paint.additive && paint.color.a >= 1 && (!paint.bottomColor || paint.bottomColor->a >= 1));
    DrawRegion(_atlas.Plain(_page), area, paint);
}

void Painter::DrawLine(Vec2 from, Vec2 to, Color color, float width) {
    // Half the width along the line, then turned a quarter for the sides. From (0, 0) to (10, 0)
    // with width 2, the corners lie at heights -1 and 1, and the ends are flat, without reaching
    // past the two points. The width is in local units and scales with the transform.
    const Vec2 along = Normalized(to - from) * (width / 2);
    const Vec2 side(-along.y, along.x);
    const std::array<MeshVertex, 4> corners{
        {{from - side, {}, color}, {to - side, {}, color}, {to + side, {}, color}, {from + side, {}, color}}};
    DrawMesh(nullptr, {}, corners, std::array{0, 1, 2, 0, 2, 3});
}

AtlasRegion Painter::RegionOf(const Sprite& sprite, Vec2 drawnSize, SpriteLook look) const {
    return RegionOfSquare(sprite, drawnSize * drawnSize, look);
}

AtlasRegion Painter::RegionOfSquare(const Sprite& sprite, Vec2 squaredSize, SpriteLook look) const {
    // All of this stays squared to spare a root. A sprite 64 wide drawn 32 units wide has a
    // squared stretch of 0.25, and a pixel scale of 2 makes that 1: its full size.
    const Vec2 stretch = squaredSize / (sprite.Size() * sprite.Size());
    return SpriteImages::Find(_atlas, sprite, stretch * (_pixelScale * _pixelScale), look);
}

Rgba32 Painter::VertexColorOf(Color color, bool additive) {
    // The same bits are the same colour: compared as floats, the colours take 0.6% more of the painter's instructions
    // in Painter/shapes (bench/painter_bench.cpp).
    if (std::memcmp(&color, &_lastColor, sizeof(Color)) != 0 || additive != _lastAdditive) {
        _lastColor = color;
        _lastAdditive = additive;
        _lastVertexColor = VertexColor(color, additive);
    }
    return _lastVertexColor;
}

void Painter::AddQuad(const Quad& quad, Vec2 uvMin, Vec2 uvMax, const std::array<Rgba32, 4>& colors) {
    const Quad pixels = quad.MappedBy(_localToPixels);
    if (_hidden.IsEmpty()) return AddPixelQuad(pixels, uvMin, uvMax, colors);
    // Dropped before anything is counted or recorded, so a hidden quad leaves no trace in the
    // tally.
    if (_hidden.Hides(pixels.Bounds())) return;
    // Only an upright quad of one colour is cut: its pieces then show just what it would. A scene under a panel that
    // hides most of the screen takes 65% fewer instructions cut (Painter/hidden cut against Painter/hidden drawn in
    // bench/painter_bench.cpp), the rasteriser's included.
    const bool isUpright = pixels.across.y == 0 && pixels.up.x == 0 && pixels.across.x != 0 && pixels.up.y != 0;
    const bool isPlain = std::ranges::all_of(colors, [&](Rgba32 color) { return color == colors[0]; });
    if (!isUpright || !isPlain) return AddPixelQuad(pixels, uvMin, uvMax, colors);
    // The pieces are one shape, known by the whole quad: what they leave out is painted over later, so that the quad
    // looks the same to a picture kept of it whatever the hidden areas, which move with what hides them.
    const ShapeStart start = Start();
    // While this is set, `AddCorners` appends corners and indices but records no shape, which
    // leaves one record for all the pieces.
    _isCutting = true;
    // Several areas may cover the quad together though none does alone. No parts come back then,
    // and the shape is still recorded, with nothing to send.
    _hidden.UnhiddenParts(pixels, _unhiddenParts);
    for (const HiddenAreas::Part& part : _unhiddenParts) AddUnhiddenPart(pixels, uvMin, uvMax, colors[0], part);
    _isCutting = false;
    const Vec2 far = pixels.corner + pixels.across + pixels.up;
    // Must come before `EndShape`, which tells a cut quad by the growth of `_wholeQuads`. The
    // corners are in the order of `AddCorners`.
    std::ranges::copy(std::array<PixelVertex, 4>{{{pixels.corner, colors[0], uvMin},
                                                  {pixels.corner + pixels.across, colors[0], {uvMax.x, uvMin.y}},
                                                  {far, colors[0], uvMax},
                                                  {pixels.corner + pixels.up, colors[0], {uvMin.x, uvMax.y}}}},
                      _wholeQuads.Append(4));
    EndShape(start);
}

void Painter::AddUnhiddenPart(const Quad& pixels, Vec2 uvMin, Vec2 uvMax, Rgba32 color, const HiddenAreas::Part& part) {
    const auto [from, to] = part;
    // The comparison can be exact: the cutting starts from these very numbers and hands them back
    // untouched where no area reaches in.
    if (from == Vec2(0) && to == Vec2(1)) return AddPixelQuad(pixels, uvMin, uvMax, {color, color, color, color});
    // Corners worked out alike in every piece, so that pieces meet without a gap or an overlap.
    const auto point = [&](float across, float up) {
        return Vec2(pixels.corner.x + pixels.across.x * across, pixels.corner.y + pixels.up.y * up);
    };
    // The texture is cut in the same shares as the quad: from 0.25 on, a span of 0.5 to 0.7 begins
    // at 0.55.
    const Vec2 uvFrom = uvMin + (uvMax - uvMin) * from;
    const Vec2 uvTo = uvMin + (uvMax - uvMin) * to;
    const Vec2 near = point(from.x, from.y);
    const Vec2 far = point(to.x, to.y);
    AddCorners({near, {far.x, near.y}, far, {near.x, far.y}}, uvFrom, uvTo, {color, color, color, color});
}

void Painter::AddPixelQuad(const Quad& pixels, Vec2 uvMin, Vec2 uvMax, const std::array<Rgba32, 4>& colors) {
    AddCorners({pixels.corner, pixels.corner + pixels.across, pixels.corner + pixels.across + pixels.up,
                pixels.corner + pixels.up},
               uvMin, uvMax, colors);
}

void Painter::AddCorners(const std::array<Vec2, 4>& positions, Vec2 uvMin, Vec2 uvMax,
                         const std::array<Rgba32, 4>& colors) {
    const ShapeStart start = Start();
    const int first = static_cast<int>(start.vertices);
    PixelVertex* const corners = _vertices.Append(4);
    corners[0] = {positions[0], colors[0], uvMin};
    corners[1] = {positions[1], colors[1], {uvMax.x, uvMin.y}};
    corners[2] = {positions[2], colors[2], uvMax};
    corners[3] = {positions[3], colors[3], {uvMin.x, uvMax.y}};
    // Written one by one: copied from an array, they take 0.5% more of the painter's instructions in Painter/shapes
    // (bench/painter_bench.cpp).
    int* const indices = _indices.Append(6);
    // Two triangles that share the diagonal from the first corner to the third.
    indices[0] = first;
    indices[1] = first + 1;
    indices[2] = first + 2;
    indices[3] = first;
    indices[4] = first + 2;
    indices[5] = first + 3;
    // A piece of a cut quad is recorded by `AddQuad` once all of them are in.
    if (_isCutting) return;
    // Most shapes are such quads, and most of them move: what makes them alike is known here without a look at the
    // vertices, and they are parallelograms.
    ShapeKey key;
    if (_kept.IsLooking()) {
        for (const Vec2& position : positions) key.AddPlaces(position);
        key.Add(uvMin, uvMax);
        key.Add(colors);
    }
    const Vec2 low = glm::min(glm::min(positions[0], positions[1]), glm::min(positions[2], positions[3]));
    const Vec2 high = glm::max(glm::max(positions[0], positions[1]), glm::max(positions[2], positions[3]));
    // The cross product of two sides is the area of a parallelogram: sides (10, 0) and (3, 5) give
    // 50, where the bounds would give 65.
    AddShape(key, Rect2::FromCorners(low, high),
             std::abs(Cross(positions[1] - positions[0], positions[3] - positions[0])), start, false, 1);
}

void Painter::AddPiece(const AtlasRegion& region, const Rect2& area, const Rect2& piece, const Rect2& part,
                       const Paint& paint) {
    // Compared with zero, not below it, so that mirrored pieces of negative size are still drawn.
    if (piece.width == 0 || piece.height == 0) return;
    UsePage(region.page);
    // Height is measured in the whole area, not in the piece: in an area from 0 to 100, a piece
    // from 25 to 50 runs from a quarter to half of the gradient.
    const auto colorAt = [&](float y) { return VertexColor(paint, InverseLerp(area.y, area.Max().y, y)); };
    AddQuad(Quad::Of(piece), region.At(part.Min()), region.At(part.Max()), colorAt(piece.y), colorAt(piece.Max().y));
}

void Painter::EndShape(const ShapeStart& start) {
    const bool isCut = _wholeQuads.Size() > start.wholes;
    // Key and bounds come from the uncut quad, while the indices below are those of the pieces
    // that are sent.
    const std::span<const PixelVertex> vertices =
        isCut ? _wholeQuads.Items().subspan(start.wholes) : _vertices.Items().subspan(start.vertices);
    const std::span<const int> indices = _indices.Items().subspan(start.indices);
    ShapeKey key;
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const PixelVertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    if (_kept.IsLooking()) {
        for (const PixelVertex& vertex : vertices) {
            key.AddPlaces(vertex.position);
            key.Add(vertex.color, vertex.uv);
        }
        // Indices count from the shape's own first vertex, so a mesh is still alike when more or
        // fewer vertices come before it. Those of a cut quad stay out, since they change with the
        // hidden areas.
        if (!isCut) {
            for (const int index : indices)
                key.Add(static_cast<std::uint32_t>(index - static_cast<int>(start.vertices)));
        }
    }
    const std::span<const PixelVertex> all = _vertices.Items();
    float pixels = 0;
    // Half the cross product for each triangle. Triangles that overlap count twice, as they are
    // painted twice, and the sum on the left keeps an empty list from wrapping below zero.
    for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
        const Vec2 a = all[indices[corner]].position;
        pixels += std::abs(Cross(all[indices[corner + 1]].position - a, all[indices[corner + 2]].position - a)) / 2;
    }
    // Without vertices, `low` and `high` are still at their inverted starting values, so the
    // bounds are left empty. A piece has six indices: 18 of them count as three quads.
    AddShape(key, vertices.empty() ? Rect2() : Rect2::FromCorners(low, high), pixels, start, isCut,
             isCut ? static_cast<int>(indices.size() / 6) : 1);
}

void Painter::AddShape(ShapeKey key, const Rect2& bounds, float pixels, const ShapeStart& start, bool isCut, int sent) {
    // Only what lies on the picture and within the clip is painted; for an upright quad this is exact.
    Rect2 shown = RectOverlap(bounds, Rect2::FromCorners(Vec2(0), _pictureSize));
    if (_clipIndex >= 0) shown = RectOverlap(shown, _clips[_clipIndex]);
    // Scaled by the share of the bounds that shows: a quad of 100 pixels half off the picture
    // counts 50. Empty bounds are passed over, as they would divide by zero.
    if (shown != bounds && RectArea(bounds) > 0) pixels *= RectArea(shown) / RectArea(bounds);
    _shapes += sent;
    _coveredPixels += pixels;
    // Where the picture will not be matched with the next, a record only says how the shapes from here on are sent.
    const bool joinsLast = !_kept.IsLooking() && !_pictureShapes.empty() && IsSentWithLast();
    // A shape without a record of its own belongs to the last one, whose vertices and indices run
    // up to the next record's.
    if (!joinsLast) Record(key, bounds, pixels, start, isCut, sent);
}

bool Painter::IsSentWithLast() const {
    // There must be a last record, which the caller checks first.
    const DrawnShape& last = _pictureShapes.back();
    return last.page == _page && last.clip == _clipIndex && last.isOpaque == _isOpaque;
}

void Painter::Record(ShapeKey key, const Rect2& bounds, float pixels, const ShapeStart& start, bool isCut, int sent) {
    key.Add(static_cast<std::uint32_t>(_page));
    if (_clipIndex >= 0) {
        const Rect2& clip = _clips[_clipIndex];
        // The clip goes in by its edges, as its index depends on how many clips the picture set
        // before. The same quad under another clip or page is thus another shape.
        for (const float edge : {clip.x, clip.y, clip.width, clip.height}) key.AddPlace(edge);
    }
    _pictureShapes.push_back({key.Value(), static_cast<int>(start.vertices), static_cast<int>(start.indices),
                              isCut ? static_cast<int>(start.wholes) : -1, _page, _clipIndex, pixels, bounds, sent,
                              _isOpaque});
}

DrawnPicture Painter::Drawn() const {
    // Views into the painter's own lists, good until the next shape is added or the lists are
    // cleared.
    return {_vertices.Items(), _indices.Items(), _wholeQuads.Items(), _pictureShapes, _clips, _pictureSize};
}

void Painter::SendPicture() {
    const DrawnPicture picture = Drawn();
    _sender.ForgetClip();
    // Pictures are made first, so that making one never comes between the shapes of the screen.
    const std::span<const KeptLayers::Run> runs = _kept.Prepare(picture, _sender);
    // The first shape not yet sent. Of ten shapes with a kept run from 3 to 7, shapes 0 to 2 go
    // first, then the kept picture, then 7 to 9, which keeps the order of blending.
    std::size_t sent = 0;
    for (const KeptLayers::Run& run : runs) {
        // `sent` stays where it is, so the shapes of a run that is not kept go with the next
        // stretch.
        if (run.still < 0) continue;
        const KeptPicture& still = _kept.PictureOf(run);
        _sender.Send(picture, sent, run.first);
        _sender.SendKept(still);
        sent = run.end;
        // The tally counts what is painted.
        _shapes += static_cast<int>(still.areas.size() + still.opaqueAreas.size()) - run.sent;
        _coveredPixels += still.areaPixels - run.counted;
    }
    _sender.Send(picture, sent, picture.shapes.size());
    // Comes last: it removes kept pictures that went unused, which shifts the indices that the
    // runs hold.
    _kept.Remember(picture);
}

}  // namespace engine
