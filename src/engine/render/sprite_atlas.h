#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/base/event.h"
#include "engine/render/sprite.h"
#include "engine/scene/asset_object.h"

namespace engine {

/// Sprites that are loaded together and kept in a set order, as an asset object that names them. An atlas in a bundle
/// holds its sprites for as long as anybody holds the atlas's sprites, even after the bundle is let go.
class SpriteAtlas : public AssetObject {
public:
    using Callback = std::function<void(SpriteAtlas&)>;

    /// With a tag. The callback is called only if a loader knows that tag.
    static inline Event<std::string_view, const Callback&> Requested;

    std::vector<SpritePtr> sprites;

    /// The first whose name ends in `name` after its folders; null when there is none.
    SpritePtr GetSprite(std::string_view name) const;
    /// Every sprite in order, each as a copy named as its original with "(Clone)" behind.
    std::vector<SpritePtr> GetSprites() const;

    DESCRIBE(SpriteAtlas, (AssetObject), sprites)
};

}  // namespace engine
