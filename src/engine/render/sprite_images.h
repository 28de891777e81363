#pragma once

#include <algorithm>

#include "engine/render/atlas.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace engine {

/// Turns sprites into pixels, and remembers where in the atlas each size and look of a sprite went.
class SpriteImages {
public:
    /// A picture of the sprite that is sharp at scales of real pixels to one of its own whose squares are
    /// `squaredScale`, across and up: a sprite stretched along one axis is drawn from a picture stretched the same way.
    static AtlasRegion Find(Atlas& atlas, const Sprite& sprite, Vec2 squaredScale, SpriteLook look);

    /// With straight alpha. A sprite that cannot be rasterised is logged and comes out clear.
    static Bitmap Rasterize(const Sprite& sprite, float scale);
    /// Stretched to `scale` across and up.
    static Bitmap Rasterize(const Sprite& sprite, Vec2 scale);

private:
    /// A picture that is shrunk a little as it is drawn stays sharp wherever it lies between pixels.
    static constexpr float Oversampling = 1.15f;

    static float LargestScale(const Sprite& sprite) {
        return (Atlas::LargestPicture - 1) / std::max(sprite.Size().x, sprite.Size().y);
    }
    static Sprite::Levels LevelsOfSquare(const Sprite& sprite, Vec2 squaredScale) {
        const float largest = LargestScale(sprite);
        const auto level = [&](float square) {
            return SizeLevelOfSquare(std::min(square * (Oversampling * Oversampling), largest * largest));
        };
        return {level(squaredScale.x), level(squaredScale.y)};
    }
    /// Where the atlas holds no picture of those levels and that look.
    static AtlasRegion FindNearest(Atlas& atlas, const Sprite& sprite, Sprite::Levels levels, SpriteLook look);
    static AtlasRegion Add(Atlas& atlas, const Sprite& sprite, Sprite::Levels levels, SpriteLook look);
};

}  // namespace engine
