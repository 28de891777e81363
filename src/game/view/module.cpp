/*
 * Hands the view's four component classes to the engine's registry in a single call, so a new
 * component has to join that list to be registered here.
 */
#include "game/view/module.h"

#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "game/view/background_tiles_controller.h"
#include "game/view/camera_controller.h"
#include "game/view/interest_management_system.h"
#include "game/view/stage_manager.h"
#include "liveevents/theme/changeable_mesh_texture.h"
#include "liveevents/theme/overlays.h"

namespace game {

void RegisterViewClasses() {
    engine::Registry::Add<InterestManagementSystem, cameraController, StageManager, BackgroundTilesController>();
}

}  // namespace game
