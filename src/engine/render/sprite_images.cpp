/*
 * Finds or makes the atlas picture of a sprite for a given scale and look. Find tries the sprite's
 * own list of images first; FindNearest then drops stale entries and may settle for another size
 * while the atlas has no time to refine; Add rasterises the SVG, stores the result and records it
 * in the list. On the way Add learns from the pixels which parts of the sprite are clear or
 * opaque. Those facts sit in mutable fields of the sprite, narrow with each new picture and
 * outlast the images themselves.
 */
#include "engine/render/sprite_images.h"

#include <cstring>
#include <sstream>

#include <SDL2/SDL_image.h>
#include <pugixml.hpp>

#include "engine/base/log.h"
#include "engine/render/atlas.h"

namespace engine {
namespace {

Rgba32 WithLook(Rgba32 pixel, SpriteLook look) {
    if (look == SpriteLook::Silhouette) return {255, 255, 255, pixel.a};
    if (look == SpriteLook::Normal) return pixel;
    // The weights add up to 256, so the shift divides by their sum and white stays 255.
    const auto grey = static_cast<std::uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
    return {grey, grey, grey, pixel.a};
}

Rgba32 Premultiplied(Rgba32 pixel) {
    // Adding 127 rounds to the nearest instead of down. A full alpha leaves the channel as it was,
    // and 255 at an alpha of 128 gives 128.
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

/// A last row that the picture covers only in part would show as a seam between tiles.
void FillLastRow(Bitmap& bitmap, float coverage) {
    for (int x = 0; x < bitmap.size.x; ++x) {
        std::uint8_t& alpha = bitmap.At(x, bitmap.size.y - 1).a;
        // At a coverage of 0.5 an alpha of 128 would become 256, which saturates to 255. The
        // coverage must be above 0.
        alpha = SaturatingCast<std::uint8_t>(alpha / coverage);
    }
}

/// The largest rectangle about the middle pixel whose pixels all have `alpha`, less a margin that sampling between
/// pixels would still reach, from 0 to 1 over the bitmap with y up; empty when the middle pixel has another.
Rect2 MiddleOfAlpha(const Bitmap& bitmap, std::uint8_t alpha) {
    // In pixels, rows from the top, ends excluded.
    Vec2i min = bitmap.size / 2;
    Vec2i max = min + 1;
    if (bitmap.pixels.empty() || bitmap.At(min.x, min.y).a != alpha) return {};
    const auto isAlike = [&](Vec2i from, Vec2i to) {
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) {
                if (bitmap.At(x, y).a != alpha) return false;
            }
        }
        return true;
    };
    // Each side in turn moves out by one row or column if all of its new pixels match, and the
    // loop ends after a round in which no side could move. Each test uses the extent already
    // reached, so corners are checked too.
    for (bool grew = true; grew;) {
        grew = false;
        if (min.x > 0 && isAlike({min.x - 1, min.y}, {min.x, max.y})) grew = (--min.x, true);
        if (max.x < bitmap.size.x && isAlike({max.x, min.y}, {max.x + 1, max.y})) grew = (++max.x, true);
        if (min.y > 0 && isAlike({min.x, min.y - 1}, {max.x, min.y})) grew = (--min.y, true);
        if (max.y < bitmap.size.y && isAlike({min.x, max.y}, {max.x, max.y + 1})) grew = (++max.y, true);
    }
    constexpr int Margin = 2;
    const Vec2 size(bitmap.size);
    const Vec2 low = Vec2(min + Margin) / size;
    const Vec2 high = Vec2(max - Margin) / size;
    // After the margin on both sides, a rectangle 4 pixels wide or less has nothing left. One that
    // fills a bitmap of 10 by 10 comes out as 0.2 to 0.8.
    if (!(high.x > low.x && high.y > low.y)) return {};
    return Rect2::FromCorners({low.x, 1 - high.y}, {high.x, 1 - low.y});
}

/// Whether the pixels between the borders, and the next ones about them that sampling reaches, are all opaque.
bool IsMiddleOpaque(const Bitmap& bitmap, Vec2 spriteSize, Vec4 border) {
    if (border == Vec4(0) || bitmap.pixels.empty()) return false;
    // Borders are in the sprite's pixels and must be scaled to the bitmap's. For a sprite 100 wide
    // in a bitmap 50 wide, borders of 10 on the left and right give the columns from 4 up to, but
    // not including, 46. The top border, `w`, bounds the first row because rows count from the
    // top.
    const Vec2 scale = Vec2(bitmap.size) / spriteSize;
    // In pixels, rows from the top, ends excluded.
    const Vec2i min = glm::max(Vec2i(glm::floor(Vec2(border.x, border.w) * scale)) - 1, Vec2i(0));
    const Vec2i max = glm::min(Vec2i(glm::ceil(Vec2(bitmap.size) - Vec2(border.z, border.y) * scale)) + 1, bitmap.size);
    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            if (bitmap.At(x, y).a != 255) return false;
        }
    }
    return min.x < max.x && min.y < max.y;
}

// Rectangles that merely touch give an empty one, and an empty one stays empty through later
// intersections.
Rect2 Intersection(const Rect2& a, const Rect2& b) {
    const Vec2 min = glm::max(a.Min(), b.Min());
    const Vec2 max = glm::min(a.Max(), b.Max());
    return max.x > min.x && max.y > min.y ? Rect2::FromCorners(min, max) : Rect2();
}

/// The picture of `svg`, `size` pixels large, stretched to `pixels`.
std::string StretchedSvg(const std::string& svg, Vec2 size, Vec2i pixels) {
    // The result goes unchecked because the Sprite constructor has already parsed this same text.
    pugi::xml_document document;
    document.load_buffer(svg.data(), svg.size());
    pugi::xml_node root = document.child("svg");
    const auto set = [&](const char* name, const std::string& value) {
        pugi::xml_attribute attribute = root.attribute(name);
        if (!attribute) attribute = root.append_attribute(name);
        attribute.set_value(value.c_str());
    };
    // The view box ties the drawing's coordinates to the original size. Without it, a new width
    // and height would enlarge the canvas and leave the drawing at its old scale.
    if (!root.attribute("viewBox")) set("viewBox", fmt::format("0 0 {} {}", size.x, size.y));
    set("width", std::to_string(pixels.x));
    set("height", std::to_string(pixels.y));
    set("preserveAspectRatio", "none");
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return std::move(text).str();
}

/// Copies what was drawn into `bitmap`, which may be smaller.
void CopyInto(Bitmap& bitmap, const SDL_Surface& surface) {
    for (int y = 0; y < std::min(bitmap.size.y, surface.h); ++y) {
        // Rows are copied one by one because the surface's pitch may include padding. The bytes
        // are taken as they are, so the surface must be laid out as Rgba32.
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(surface.pixels) + y * surface.pitch,
                    std::min(bitmap.size.x, surface.w) * sizeof(Rgba32));
    }
}

// A height of 0 lets SDL_image derive it from the width and the picture's proportions. The source
// only refers to `svg`, and the loader does not close it, so it is closed here. The surface is
// null on failure.
Surface LoadSvg(const std::string& svg, int width) {
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    Surface surface(IMG_LoadSizedSVG_RW(source, width, 0));
    SDL_RWclose(source);
    return surface;
}

}  // namespace

AtlasRegion SpriteImages::Find(Atlas& atlas, const Sprite& sprite, Vec2 squaredScale, SpriteLook look) {
    const Sprite::Levels levels = LevelsOfSquare(sprite, squaredScale);
    if (sprite._atlasGeneration == atlas.Generation()) {
        for (const Sprite::Image& image : sprite._images) {
            if (image.levels == levels && image.look == look && atlas.Use(image.region)) return image.region;
        }
    }
    return FindNearest(atlas, sprite, levels, look);
}

AtlasRegion SpriteImages::FindNearest(Atlas& atlas, const Sprite& sprite, Sprite::Levels levels, SpriteLook look) {
    // A new generation makes every remembered region worthless, so the list starts afresh before
    // anything is looked up in it.
    if (sprite._atlasGeneration != atlas.Generation()) {
        sprite._atlasGeneration = atlas.Generation();
        sprite._images.clear();
    }
    std::erase_if(sprite._images, [&](const Sprite::Image& image) { return !atlas.Holds(image.region); });
    const Sprite::Image* nearest = nullptr;
    const auto distance = [&](const Sprite::Image& image) {
        return std::abs(image.levels.across - levels.across) + std::abs(image.levels.up - levels.up);
    };
    for (const Sprite::Image& image : sprite._images) {
        if (image.look != look) continue;
        if (image.levels == levels) {
            atlas.Use(image.region);
            return image.region;
        }
        // The distance adds the steps on both axes: levels (5, 5) and (7, 4) are 3 apart. On a tie
        // the earlier image stays.
        if (!nearest || distance(image) < distance(*nearest)) nearest = &image;
    }
    // With no image of this look to fall back on, the picture is made now even if time is short.
    if (nearest && !atlas.HasTimeToRefine() && atlas.Use(nearest->region)) return nearest->region;
    return Add(atlas, sprite, levels, look);
}

AtlasRegion SpriteImages::Add(Atlas& atlas, const Sprite& sprite, Sprite::Levels levels, SpriteLook look) {
    const float largest = LargestScale(sprite);
    Bitmap bitmap =
        levels.across == levels.up
            ? Rasterize(sprite, std::min(ScaleOfLevel(levels.across), largest))
            : Rasterize(sprite, glm::min(Vec2(ScaleOfLevel(levels.across), ScaleOfLevel(levels.up)), Vec2(largest)));
    const bool isOpaque = std::ranges::all_of(bitmap.pixels, [](Rgba32 pixel) { return pixel.a == 255; });
    // Translucent is final: one picture with a pixel that is not opaque settles it, whatever later
    // sizes look like. Looks leave alpha alone, so what is learnt here holds for all of them.
    if (sprite._opacity != Sprite::Opacity::Translucent)
        sprite._opacity = isOpaque ? Sprite::Opacity::Opaque : Sprite::Opacity::Translucent;
    const Rect2 clear = MiddleOfAlpha(bitmap, 0);
    sprite._clearMiddle = sprite._clearMiddle ? Intersection(*sprite._clearMiddle, clear) : clear;
    sprite._isSlicedMiddleOpaque =
        sprite._isSlicedMiddleOpaque && IsMiddleOpaque(bitmap, sprite.Size(), sprite.Border());
    // An opaque picture counts in full, since MiddleOfAlpha would take its margin off even at the
    // edges.
    const Rect2 opaque = isOpaque ? Rect2{0, 0, 1, 1} : MiddleOfAlpha(bitmap, 255);
    sprite._opaqueMiddle = sprite._opaqueMiddle ? Intersection(*sprite._opaqueMiddle, opaque) : opaque;
    // This comes last because the atlas gets premultiplied colours, while the looks are worked out
    // on straight ones.
    for (Rgba32& pixel : bitmap.pixels) pixel = Premultiplied(WithLook(pixel, look));
    sprite._images.push_back({levels, look, atlas.Add(bitmap)});
    return sprite._images.back().region;
}

Bitmap SpriteImages::Rasterize(const Sprite& sprite, float scale) {
    // The width is rounded down and the height follows from it. A sprite of 30 by 20 at 1.25 gets
    // 37 columns and an exact height of 24.67, hence 25 rows, the last covered by 0.67.
    const int width = std::max(FloorToInt(sprite.Size().x * scale), 1);
    const float exactHeight = sprite.Size().y * static_cast<float>(width) / sprite.Size().x;
    Bitmap bitmap({width, Clamp(RoundToInt(exactHeight), 1, Atlas::LargestPicture)});

    const Surface surface = LoadSvg(sprite._svg, width);
    if (!surface) {
        LogError("Cannot draw the sprite {}: {}", sprite.Name(), SDL_GetError());
        return bitmap;
    }
    CopyInto(bitmap, *surface);

    const float lastRowCoverage = exactHeight - static_cast<float>(bitmap.size.y - 1);
    if (lastRowCoverage < 1) FillLastRow(bitmap, lastRowCoverage);
    return bitmap;
}

Bitmap SpriteImages::Rasterize(const Sprite& sprite, Vec2 scale) {
    // Each axis is rounded on its own: 30 by 20 at (2, 0.5) gives 60 by 10. The drawing is
    // stretched to whole pixels, so no last row needs filling.
    const Vec2i pixels = glm::clamp(Vec2i(glm::round(sprite.Size() * scale)), Vec2i(1), Vec2i(Atlas::LargestPicture));
    Bitmap bitmap(pixels);
    const Surface surface = LoadSvg(StretchedSvg(sprite._svg, sprite.Size(), pixels), pixels.x);
    if (!surface) {
        LogError("Cannot draw the sprite {}: {}", sprite.Name(), SDL_GetError());
        return bitmap;
    }
    CopyInto(bitmap, *surface);
    return bitmap;
}

}  // namespace engine
