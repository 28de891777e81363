#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "skins/catalogue/skin.h"

namespace engine {
class Image;
}

namespace skins {

/// A picture of a skin's head.
class SkinShard : public engine::Component {
public:
    const SkinPtr& skin() const { return _skin; }
    /// Null leaves the picture as it is.
    void SetSkin(SkinPtr skin);
    void SetSkinHeadImage(engine::SpritePtr sprite);

private:
    void Start() override { ShowHead(); }
    void ShowHead();

    Ref<engine::Image> SkinHeadImage;
    SkinPtr _skin;

    DESCRIBE(SkinShard, (engine::Component), SkinHeadImage)
};

}  // namespace skins
