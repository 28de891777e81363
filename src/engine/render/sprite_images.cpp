#include "engine/render/sprite_images.h"

#include <cstring>

#include <SDL2/SDL_image.h>

#include "engine/base/log.h"
#include "engine/render/atlas.h"

namespace engine {
namespace {

Rgba32 WithLook(Rgba32 pixel, SpriteLook look) {
    if (look == SpriteLook::Silhouette) return {255, 255, 255, pixel.a};
    if (look == SpriteLook::Normal) return pixel;
    const auto grey = static_cast<std::uint8_t>((pixel.r * 77 + pixel.g * 150 + pixel.b * 29) >> 8);
    return {grey, grey, grey, pixel.a};
}

Rgba32 Premultiplied(Rgba32 pixel) {
    const auto scale = [&](int channel) { return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

/// A last row that the picture covers only in part would show as a seam between tiles.
void FillLastRow(Bitmap& bitmap, float coverage) {
    for (int x = 0; x < bitmap.size.x; ++x) {
        std::uint8_t& alpha = bitmap.At(x, bitmap.size.y - 1).a;
        alpha = SaturatingCast<std::uint8_t>(alpha / coverage);
    }
}

}  // namespace

AtlasRegion SpriteImages::FindNearest(Atlas& atlas, const Sprite& sprite, int level, SpriteLook look) {
    if (sprite._atlasGeneration != atlas.Generation()) {
        sprite._atlasGeneration = atlas.Generation();
        sprite._images.clear();
    }
    const Sprite::Image* nearest = nullptr;
    for (const Sprite::Image& image : sprite._images) {
        if (image.look != look) continue;
        if (image.level == level) return image.region;
        if (!nearest || std::abs(image.level - level) < std::abs(nearest->level - level)) nearest = &image;
    }
    return nearest && !atlas.HasTimeToRefine() ? nearest->region : Add(atlas, sprite, level, look);
}

AtlasRegion SpriteImages::Add(Atlas& atlas, const Sprite& sprite, int level, SpriteLook look) {
    Bitmap bitmap = Rasterize(sprite, std::min(ScaleOfLevel(level), LargestScale(sprite)));
    for (Rgba32& pixel : bitmap.pixels) pixel = Premultiplied(WithLook(pixel, look));
    sprite._images.push_back({level, look, atlas.Add(bitmap)});
    return sprite._images.back().region;
}

Bitmap SpriteImages::Rasterize(const Sprite& sprite, float scale) {
    const int width = std::max(FloorToInt(sprite.Size().x * scale), 1);
    const float exactHeight = sprite.Size().y * static_cast<float>(width) / sprite.Size().x;
    Bitmap bitmap({width, Clamp(RoundToInt(exactHeight), 1, Atlas::LargestPicture)});

    SDL_RWops* source = SDL_RWFromConstMem(sprite._svg.data(), static_cast<int>(sprite._svg.size()));
    const Surface surface(IMG_LoadSizedSVG_RW(source, width, 0));
    SDL_RWclose(source);
    if (!surface) {
        LogError("Cannot draw the sprite {}: {}", sprite.Name(), SDL_GetError());
        return bitmap;
    }
    for (int y = 0; y < std::min(bitmap.size.y, surface->h); ++y) {
        std::memcpy(&bitmap.At(0, y), static_cast<const char*>(surface->pixels) + y * surface->pitch,
                    std::min(width, surface->w) * sizeof(Rgba32));
    }

    const float lastRowCoverage = exactHeight - static_cast<float>(bitmap.size.y - 1);
    if (lastRowCoverage < 1) FillLastRow(bitmap, lastRowCoverage);
    return bitmap;
}

}  // namespace engine
