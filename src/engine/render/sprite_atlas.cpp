/*
 * Looks up and copies an atlas's sprites by the last part of their names, so that "ui/star"
 * answers to "star"; empty entries are skipped.
 */
#include "engine/render/sprite_atlas.h"

namespace engine {
namespace {

std::string_view BareName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

SpritePtr SpriteAtlas::GetSprite(std::string_view name) const {
    const auto found = std::ranges::find_if(sprites, [&](const SpritePtr& sprite) {
        return sprite && BareName(sprite->Name()) == name;
    });
    return found == sprites.end() ? nullptr : *found;
}

// Each call makes new sprites, which share no drawn images with the originals.
std::vector<SpritePtr> SpriteAtlas::GetSprites() const {
    std::vector<SpritePtr> copies;
    for (const SpritePtr& sprite : sprites) {
        if (sprite) copies.push_back(sprite->CloneNamed(std::string(BareName(sprite->Name())) + "(Clone)"));
    }
    return copies;
}

}  // namespace engine
