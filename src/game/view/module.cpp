#include "game/view/module.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/registry.h"
#include "game/view/arena_floor.h"
#include "game/view/camera_controller.h"
#include "game/view/interest_management_system.h"
#include "game/view/stage_manager.h"
#include "liveevents/theme/overlays.h"

namespace game {

void RegisterViewClasses() {
    engine::Registry::Add<InterestManagementSystem, cameraController, StageManager, BackgroundTilesController,
                          ChangeableMeshTexture>();
}

}  // namespace game
