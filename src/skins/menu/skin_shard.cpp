/*
 * Keeps a skin and draws its head, when set and again at start, passing over a missing skin or
 * image.
 */
#include "skins/menu/skin_shard.h"

#include "engine/ui/graphics/image.h"

namespace skins {

void SkinShard::SetSkin(SkinPtr skin) {
    _skin = std::move(skin);
    ShowHead();
}

void SkinShard::ShowHead() {
    if (_skin) SetSkinHeadImage(_skin->Head().Sprite);
}

void SkinShard::SetSkinHeadImage(engine::SpritePtr sprite) {
    if (SkinHeadImage) SkinHeadImage->SetSprite(std::move(sprite));
}

}  // namespace skins
