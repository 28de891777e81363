#pragma once

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace engine {

class Atlas;

/// Turns sprites into pixels, and remembers where in the atlas each size and look of a sprite went.
class SpriteImages {
public:
    /// A picture of the sprite that is sharp at `scale` real pixels to one of its own.
    static AtlasRegion Find(Atlas& atlas, const Sprite& sprite, float scale, SpriteLook look);

    /// With straight alpha. A sprite that cannot be rasterised is logged and comes out clear.
    static Bitmap Rasterize(const Sprite& sprite, float scale);

private:
    static AtlasRegion Add(Atlas& atlas, const Sprite& sprite, int level, SpriteLook look);
};

}  // namespace engine
