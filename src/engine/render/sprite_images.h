#pragma once

#include <algorithm>

#include "engine/render/atlas.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace engine {

/// Turns sprites into pixels, and remembers where in the atlas each size and look of a sprite went.
class SpriteImages {
public:
    /// A picture of the sprite that is sharp at a scale of real pixels to one of its own whose square is
    /// `squaredScale`. Inline, since it runs for nearly every shape of every frame and the picture is nearly always
    /// there already.
    static AtlasRegion Find(Atlas& atlas, const Sprite& sprite, float squaredScale, SpriteLook look) {
        const int level = LevelOfSquare(sprite, squaredScale);
        if (sprite._atlasGeneration == atlas.Generation()) {
            for (const Sprite::Image& image : sprite._images) {
                if (image.level == level && image.look == look) return image.region;
            }
        }
        return FindNearest(atlas, sprite, level, look);
    }

    /// With straight alpha. A sprite that cannot be rasterised is logged and comes out clear.
    static Bitmap Rasterize(const Sprite& sprite, float scale);

private:
    /// A picture that is shrunk a little as it is drawn stays sharp wherever it lies between pixels.
    static constexpr float Oversampling = 1.15f;

    static float LargestScale(const Sprite& sprite) {
        return (Atlas::LargestPicture - 1) / std::max(sprite.Size().x, sprite.Size().y);
    }
    static int LevelOfSquare(const Sprite& sprite, float squaredScale) {
        const float largest = LargestScale(sprite);
        return SizeLevelOfSquare(std::min(squaredScale * (Oversampling * Oversampling), largest * largest));
    }
    /// Where the atlas holds no picture of that level and look.
    static AtlasRegion FindNearest(Atlas& atlas, const Sprite& sprite, int level, SpriteLook look);
    static AtlasRegion Add(Atlas& atlas, const Sprite& sprite, int level, SpriteLook look);
};

}  // namespace engine
