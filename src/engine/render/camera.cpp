/*
 * Keeps the list of enabled cameras and converts between world, screen and viewport coordinates.
 * The conversions all rest on WorldToScreen, so they follow the current screen size.
 */
#include "engine/render/camera.h"

#include "engine/render/screen.h"

namespace engine {
namespace {

std::vector<Camera*> cameras;

}  // namespace

Camera* Camera::Main() {
    const auto tagged =
        std::ranges::find_if(cameras, [](Camera* camera) { return camera->Owner().Tag() == "MainCamera"; });
    if (tagged != cameras.end()) return *tagged;
    return cameras.empty() ? nullptr : cameras.front();
}

// Sorts the shared list itself and returns a view of it, which enabling or disabling a camera can
// invalidate. The instance id settles equal depths.
std::span<Camera* const> Camera::All() {
    std::ranges::sort(cameras, {}, [](const Camera* camera) { return std::pair(camera->depth, camera->InstanceId()); });
    return cameras;
}

Rect2 Camera::View() const {
    const Vec2 center = Owner().Position();
    const Vec2 reach(size * Screen::Aspect(), size);
    return Rect2::FromCorners(center - reach, center + reach);
}

// The camera's position lands mid-screen: with a height of 1080 and a size of 5, one unit is 540 /
// 5 = 108 pixels.
Affine Camera::WorldToScreen() const {
    const Vec2 half = Vec2(Screen::Size()) / 2.f;
    const float scale = half.y / size;
    return {{scale, 0}, {0, scale}, half - Vec2(Owner().Position()) * scale};
}

Vec2 Camera::WorldToViewportPoint(Vec2 world) const {
    return WorldToScreenPoint(world) / Vec2(Screen::Size());
}

Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) const {
    return ScreenToWorldPoint(viewport * Vec2(Screen::Size()));
}

void Camera::OnEnable() {
    cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(cameras, this);
}

}  // namespace engine
