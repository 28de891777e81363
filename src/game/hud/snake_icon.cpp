/*
 * Keeps a skin and shows its head sprite, undoing an earlier flip.
 */
#include "game/hud/snake_icon.h"

#include "engine/ui/graphics/image.h"
#include "skins/catalogue/skin.h"

namespace game {

void SnakeIcon::SetSkin(std::shared_ptr<skins::Skin> skin) {
    _skin = std::move(skin);
    // Skin() returns null from here on, though the picture stays.
    if (!_skin) return;
    SetSkinHeadImage(_skin->Head().Sprite);
    Owner().SetLocalScale(originalOrientation);
}

void SnakeIcon::SetSkinHeadImage(engine::SpritePtr sprite) {
    SkinHeadImage->SetSprite(std::move(sprite));
}

}  // namespace game
