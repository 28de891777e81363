/*
 * Keeps an arrow at the screen's edge turned towards a target outside the view. A routine started
 * on enabling re-aims through the virtual UpdateLocationIndicatorPosition, where a subclass picks
 * the target and decides on visibility. The base then finds the edge point, moves it clear of
 * shown panels and stores it as _glideTo, towards which Update eases the arrow frame by frame.
 */
#include "game/hud/location_indicator.h"

#include "app/device/device_info.h"
#include "app/util/math_util.h"
#include "engine/animation/ease.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/graphics/image.h"
#include "game/match/core_game_controller.h"
#include "game/view/camera_controller.h"

namespace game {
namespace {

// Both the pause between aims and the length of a glide, so a glide is due to end as the next aim
// comes.
constexpr float PointerRefreshSeconds = 0.25f;

const engine::Camera& MainCamera() {
    return *cameraController::current->mainCamera;
}

/// Where a ray from the middle of a box leaves it.
Vec2 PointOnEdge(Vec2 direction, Vec2 halfSize) {
    // The axis that hits its side first sets the scale: direction (300, 100) in a half size of
    // (960, 540) gives max(0.3125, 0.185) = 0.3125, so the ray leaves at (960, 320). A zero
    // direction hits no side and takes the left edge.
    const float reach = std::max(std::abs(direction.x) / halfSize.x, std::abs(direction.y) / halfSize.y);
    return reach > 0 ? direction / reach : Vec2(-halfSize.x, 0);
}

/// Passes through a few zones that touch one another, and gives up rather than loop among zones that fill the edge.
constexpr int ClearingSteps = 4;

}  // namespace

engine::Rect2 IndicatorClearZone::WorldRect() const {
    return app::RectTransformExtensions::GetWorldRect(*Owner().GetComponent<engine::RectTransform>());
}

Vec2 LocationIndicator::ClearOfPanels(Vec2 point, Vec2 halfBounds) const {
    // The arrow turns, so its corners say nothing of its extent on the axes; it is square.
    const auto corners = _rectTransform->WorldCorners();
    const Vec2 reach(glm::distance(Vec2(corners[0]), Vec2(corners[1])) / 2.f);
    const Vec2 centre = Vec2(engine::Screen::Size()) / 2.f;
    const engine::Rect2 allowed = engine::Rect2::FromCorners(centre - halfBounds, centre + halfBounds);
    for (int step = 0; step < ClearingSteps; ++step) {
        const auto covered = std::ranges::find_if(IndicatorClearZone::Shown(), [&](const IndicatorClearZone* zone) {
            const engine::Rect2 rect = zone->WorldRect();
            return engine::Rect2::FromCorners(rect.Min() - reach, rect.Max() + reach).Contains(point);
        });
        if (covered == IndicatorClearZone::Shown().end()) return point;

        const engine::Rect2 rect = (*covered)->WorldRect();
        // The extra unit puts the arrow just outside the grown rectangle, so the same zone does
        // not catch it again. A zone over x 100 to 300 and an arrow reaching 20 give x 79 or 321.
        const Vec2 low = rect.Min() - reach - 1.f;
        const Vec2 high = rect.Max() + reach + 1.f;
        const std::array ways{Vec2(low.x, point.y), Vec2(high.x, point.y), Vec2(point.x, low.y), Vec2(point.x, high.y)};
        std::optional<Vec2> nearest;
        for (const Vec2& way : ways) {
            // A way out that leaves the bounds is dropped, not shortened, since a clamped point
            // could still lie on the panel.
            const Vec2 kept = glm::clamp(way, allowed.Min(), allowed.Max());
            if (kept != way) continue;
            if (!nearest || glm::distance(way, point) < glm::distance(*nearest, point)) nearest = way;
        }
        if (!nearest) return point;
        point = *nearest;
    }
    return point;
}

bool LocationIndicator::IsPlaying() {
    return CoreGameController::IsInState(gameState::inGame);
}

bool LocationIndicator::IsTargetOnScreen(Vec2 targetPosition) {
    const Vec2 point = MainCamera().WorldToViewportPoint(targetPosition);
    return point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

void LocationIndicator::StartUpdating() {
    // Two loops would otherwise aim side by side.
    _updates.Stop();
    _updates = StartRoutine(StartUpdatingLocationIndicator());
}

Routine LocationIndicator::StartUpdatingLocationIndicator() {
    co_await engine::EndOfFrame();
    // Measured once per start, after the frame's end, so changed bounds count only from the next
    // StartUpdating.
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
    // With an offset of 126, a target due right gives 0 - 126 = -126 degrees.
    const float degrees = engine::SignedAngle({1, 0}, direction) - static_cast<float>(_arrowImageAngleOffset);
    arrow.SetRotation(engine::Rotation::FromDegrees(degrees));
    _accessoryImage->Owner().SetRotation({});

    const Vec2 halfBounds = _boundsRect.Size() / 2.f * _screenBoundsMult;
    _glideTo = ClearOfPanels(screenCenter + PointOnEdge(direction, halfBounds), halfBounds);
    // An arrow that has just appeared jumps to its place, as a glide would sweep in from where it
    // last stood. The glide set up below then starts and ends at the same spot.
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
