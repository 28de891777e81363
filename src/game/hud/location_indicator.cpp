#include "game/hud/location_indicator.h"

#include "app/device/device_info.h"
#include "app/util/math_util.h"
#include "engine/animation/ease.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/graphics/image.h"
#include "game/match/core_game_controller.h"
#include "game/view/camera_controller.h"

namespace game {
namespace {

constexpr float PointerRefreshSeconds = 0.25f;

const engine::Camera& MainCamera() {
    return *cameraController::current->mainCamera;
}

/// Where a ray from the middle of a box leaves it.
Vec2 PointOnEdge(Vec2 direction, Vec2 halfSize) {
    const float reach = std::max(std::abs(direction.x) / halfSize.x, std::abs(direction.y) / halfSize.y);
    return reach > 0 ? direction / reach : Vec2(-halfSize.x, 0);
}

}  // namespace

bool LocationIndicator::IsPlaying() {
    return CoreGameController::IsInState(gameState::inGame);
}

bool LocationIndicator::IsTargetOnScreen(Vec2 targetPosition) {
    const Vec2 point = MainCamera().WorldToViewportPoint(targetPosition);
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

void LocationIndicator::StartUpdating() {
    _updates.Stop();
    _updates = StartRoutine(StartUpdatingLocationIndicator());
}

Routine LocationIndicator::StartUpdatingLocationIndicator() {
    co_await engine::EndOfFrame();
    _boundsRect = app::RectTransformExtensions::GetWorldRect(*_boundRectTransform);
    while (true) {
        UpdateLocationIndicatorPosition();
        co_await engine::Seconds(PointerRefreshSeconds);
    }
}

void LocationIndicator::UpdateLocationIndicatorPosition() {
    if (engine::Normalized(_targetPosition) == Vec2(0)) return;
    if (!_arrowImage->Enabled()) ShowLocationIndicator(true);

    const Vec2 screenCenter = Vec2(engine::Screen::Size()) / 2.f;
    const Vec2 direction = MainCamera().WorldToScreenPoint(_targetPosition) - screenCenter;
    engine::SceneObject& arrow = _rectTransform->Owner();
    const float degrees = engine::SignedAngle({1, 0}, direction) - static_cast<float>(_arrowImageAngleOffset);
    arrow.SetRotation(engine::Rotation::FromDegrees(degrees));
    _accessoryImage->Owner().SetRotation({});

    _glideTo = screenCenter + PointOnEdge(direction, _boundsRect.Size() / 2.f * _screenBoundsMult);
    if (ShouldSkipMoveAnimation() || app::RamHelper::IsLowEndDevice()) {
        arrow.SetPosition({_glideTo, 0});
        DoneSkippingMoveAnimation();
    }
    _glideFrom = arrow.Position();
    _glideProgress = 0;
}

void LocationIndicator::Update() {
    if (_glideProgress >= 1) return;
    _glideProgress += engine::Time::DeltaTime() / PointerRefreshSeconds;
    const float share = engine::Eased(engine::Ease::OutQuad, _glideProgress);
    _rectTransform->Owner().SetPosition({engine::Lerp(_glideFrom, _glideTo, share), 0});
}

void LocationIndicator::ShowLocationIndicator(bool isVisible) {
    ShowLocationIndicatorArrow(isVisible);
    _accessoryImage->SetEnabled(isVisible);
    if (isVisible) _justEnabledImage = true;
}

void LocationIndicator::ShowLocationIndicatorArrow(bool visible) {
    _arrowImage->SetEnabled(visible);
}

}  // namespace game
