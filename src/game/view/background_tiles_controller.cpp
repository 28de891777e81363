/*
 * Sets how often the picture repeats once, at Start, on the sprite renderer of its own object;
 * without one nothing happens.
 */
#include "game/view/background_tiles_controller.h"

#include "engine/render/sprite_renderer.h"
#include "game/match/meta_manager.h"

namespace game {

void BackgroundTilesController::Start() {
    if (auto* meshRenderer = Owner().GetComponent<engine::SpriteRenderer>()) {
        meshRenderer->tiling = {metaManager::backgroundTilingX(), metaManager::backgroundTilingY()};
    }
}

}  // namespace game
