#pragma once

#include <cstdint>
#include <span>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {

/// Shows the world around its object's position, upright and over the whole screen. Viewport coordinates go from 0 to 1
/// over the screen, from the bottom left.
class Camera : public Component {
public:
    /// Half the height of the view, in world units.
    float size = 5;
    /// One bit for each layer that is drawn.
    std::int32_t cullingMask = ~0;
    /// A clear one lets the cameras of lower depth show through.
    Color background = Color::Black;
    int depth = 0;

    /// The enabled camera tagged "MainCamera", else the first enabled one, else null.
    static Camera* Main();
    /// The enabled ones, by rising depth.
    static std::span<Camera* const> All();

    bool Sees(int layer) const { return (static_cast<std::uint32_t>(cullingMask) >> layer & 1) != 0; }
    /// The part of the world that is on the screen.
    Rect2 View() const;
    Affine WorldToScreen() const;

    Vec2 WorldToScreenPoint(Vec2 world) const { return WorldToScreen().Point(world); }
    Vec2 ScreenToWorldPoint(Vec2 screen) const { return WorldToScreen().Inverse().Point(screen); }
    Vec2 WorldToViewportPoint(Vec2 world) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    DESCRIBE(Camera, (Component), size, cullingMask, background, depth)
};

}  // namespace engine
