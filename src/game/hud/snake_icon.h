#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}
namespace skins {
class Skin;
}

namespace game {

/// A skin's head as a picture in the interface.
class SnakeIcon : public engine::Component {
public:
    const std::shared_ptr<skins::Skin>& Skin() const { return _skin; }
    /// Also turns it the right way up. Null leaves the picture as it is.
    void SetSkin(std::shared_ptr<skins::Skin> skin);
    void SetSkinHeadImage(engine::SpritePtr sprite);
    /// Mirrors it from top to bottom.
    void Rotate() { Owner().SetLocalScale(flippedOrientation); }

private:
    Ref<engine::Image> SkinHeadImage;
    std::shared_ptr<skins::Skin> _skin;
    Vec3 originalOrientation{1, 1, 1};
    Vec3 flippedOrientation{1, -1, 1};

    DESCRIBE(SnakeIcon, (engine::Component), SkinHeadImage, originalOrientation, flippedOrientation)
};

}  // namespace game
