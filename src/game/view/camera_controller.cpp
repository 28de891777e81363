/*
 * Moves and zooms the arena's camera every frame, reports what it sees to the interest grid, and
 * picks the visible layers when the game state changes. Awake has to run first, because it records
 * the scene's size and culling mask, from which later zooms and layer choices start. Sizes set
 * here pass through UpdateCameraSize, which keeps the bounds and the overlays in step. From
 * OnEnable to OnDisable the camera is registered as a viewer.
 */
#include "game/view/camera_controller.h"

#include "app/context/log.h"
#include "app/device/device_info.h"
#include "engine/app/project.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "game/match/core_game_controller.h"
#include "game/match/meta_manager.h"
#include "liveevents/theme/overlays.h"

namespace game {
namespace {

constexpr std::string_view SnakeLayer = "snake";
constexpr std::string_view NameLayer = "SnakeName";
constexpr std::string_view EaterLayer = "objectEater";
constexpr std::string_view PlayerLayer = "PlayerSnake";

constexpr float DeadZoom = 3;
constexpr float MenuZoom = 1.5f;
// Shares of the remaining distance, each second.
constexpr float FollowRate = 10;
constexpr float MenuDriftRate = 2;
/// The share of the remaining size, each frame.
constexpr float ZoomStep = 0.005f;
constexpr Vec2 OverlayScalePerSize{0.5f, 0.2f};

// An unknown layer gives 0, so clearing it from a mask changes nothing. The shift is unsigned
// because layer 31 would not fit a signed 1.
std::int32_t LayerBit(std::string_view name) {
    const int layer = engine::Project::LayerNumber(name);
    return layer < 0 ? 0 : static_cast<std::int32_t>(1u << layer);
}

}  // namespace

void cameraController::Awake() {
    current = this;
    startSize = mainCamera->size;
    deadSize = DeadZoom * startSize;
    originalCullingMask = mainCamera->cullingMask;
}

void cameraController::OnEnable() {
    app::GlobalObserver::AddObserver<OnGameStateChangedEvent>(this, &cameraController::OnGameStateChanged);
    // The viewer is registered with these bounds, so they are computed first.
    UpdateOrthographicBounds();
    InterestManagementSystemEvents::AddInterestedPlayer(&interestedPlayer, bounds);
}

void cameraController::OnDisable() {
    app::GlobalObserver::RemoveObserver<OnGameStateChangedEvent>(this, &cameraController::OnGameStateChanged);
    InterestManagementSystemEvents::RemoveInterestedPlayer(&interestedPlayer);
}

void cameraController::Start() {
    HideObjectEatLayerAndSnakeNames();
    UpdateCameraSize(mainCamera->size);
}

void cameraController::Update() {
    const CoreGameController* match = CoreGameController::current;
    if (!match || !match->IsInGame()) {
        // Drift and zoom stop together once the size is within 1 of the goal: with a start size of
        // 10 the goal is 15, and a camera coming from 10 rests from 14 on.
        if (!IsNearSize(MenuZoom * startSize)) {
            MoveTowards(CameraTarget, MenuDriftRate);
            EaseSizeTowards(MenuZoom * startSize);
        }
    } else if (followObject) {
        MoveTowards(followObject->Position(), FollowRate);
    } else if (!IsNearSize(deadSize)) {
        EaseSizeTowards(deadSize);
    }
    // Following moves the camera without a change of size, so the bounds are computed again before
    // they are reported.
    UpdateOrthographicBounds();
    InterestManagementSystemEvents::UpdateInterestedPlayer(&interestedPlayer, bounds);
}

// Takes a share of the remaining way, so the motion slows as it nears the target: at rate 10 and a
// frame of 0.02 seconds, a fifth of it.
void cameraController::MoveTowards(Vec2 target, float rate) {
    mainCameraTransform->SetPosition(
        engine::Lerp(mainCameraTransform->Position(), Vec3(target, CameraTarget.z), rate * engine::Time::DeltaTime()));
}

bool cameraController::IsNearSize(float size) const {
    return std::abs(mainCamera->size - size) <= 1;
}

void cameraController::EaseSizeTowards(float size) {
    UpdateCameraSize(engine::Lerp(mainCamera->size, size, ZoomStep));
}

// The multiplier grows with the length divided by the factor and stays between the two configured
// limits. With a start of 1, a factor of 1000 and a length of 500, the size is 1.5 times
// `startSize`, if the maximum allows it. A factor of 0 means no growth and avoids a division by
// zero.
void cameraController::OnPlayerLengthUpdate(int length) {
    const float closest = metaManager::cameraStartSizeMultiplier();
    const int factor = metaManager::cameraZoomFactor();
    const float growth = factor == 0 ? 0 : static_cast<float>(length) / static_cast<float>(factor);
    UpdateCameraSize(startSize * engine::Clamp(closest + growth, closest, metaManager::cameraMaxZoom()));
}

void cameraController::UpdateCameraSize(float newSize) {
    mainCamera->size = newSize;
    UpdateOrthographicBounds();
    if (overlay) overlay->SetLocalScale({OverlayScalePerSize * newSize, overlay->LocalScale().z});
    if (backgroundOverlay) backgroundOverlay->ScaleToCamera(mainCamera);
}

void cameraController::UpdateOrthographicBounds() {
    const engine::Rect2 view = mainCamera->View();
    bounds = engine::Box3::FromSize({view.Center(), 0}, {view.Size(), 0});
}

void cameraController::OnGameStateChanged(const OnGameStateChangedEvent& event) {
    if (!mainCamera) return app::DebugLog::Verbose("cameraController has no camera");

    switch (event.currentGameState) {
        case gameState::inGame:
        case gameState::onRescueMenu: return ResetLayers();
        case gameState::onDeath:
        case gameState::onStatsMenu: return HideSnakeNames();
        case gameState::onTutorial:
        case gameState::onTutorialInSettings:
        case gameState::onEventTutorialPopup:
        case gameState::onKillableReaperTutorial: return HideSnakesAndEatables();
        // The order matters: the first call rebuilds the mask from the scene's, which would bring
        // the snakes back if it came second.
        default: HideObjectEatLayerAndSnakeNames(); HideSnakeLayerIfLED();
    }
}

void cameraController::HideLayers(std::initializer_list<std::string_view> names) {
    // Starting from the recorded mask keeps layers hidden by an earlier state from staying hidden.
    mainCamera->cullingMask = originalCullingMask;
    for (const std::string_view name : names) mainCamera->cullingMask &= ~LayerBit(name);
}

void cameraController::HideSnakeNames() {
    HideLayers({NameLayer});
}

void cameraController::HideObjectEaterLayer() {
    HideLayers({EaterLayer});
}

void cameraController::HideObjectEatLayerAndSnakeNames() {
    HideLayers({NameLayer, EaterLayer});
}

void cameraController::HideSnakesAndEatables() {
    HideLayers({SnakeLayer, NameLayer, EaterLayer});
}

void cameraController::ShowPlayerSnakeOnly() {
    mainCamera->cullingMask = LayerBit(PlayerLayer);
}

void cameraController::HideSnakeLayerIfLED() {
    if (app::RamHelper::IsLowEndDevice()) mainCamera->cullingMask &= ~LayerBit(SnakeLayer);
}

}  // namespace game
