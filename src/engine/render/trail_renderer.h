#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// A ribbon along the way its object has come. Disabling clears it.
class TrailRenderer : public Renderer {
public:
    /// Stretched along the ribbon with its right edge at the object. Without one the ribbon has soft edges.
    SpritePtr sprite;
    bool additive = false;
    /// Seconds until a piece has gone.
    float time = 0.5f;
    /// World units between the ribbon's joints.
    float spacing = 0.5f;
    /// At the object and at the far end, in the object's units.
    float startWidth = 1;
    float endWidth = 0;
    Color startColor;
    Color endColor = Color::White.WithAlpha(0);

    /// Call after a jump, which would otherwise leave a streak.
    void Clear() { _joints.clear(); }

    Rect2 WorldBounds() const override;
    void LateUpdate() override;

private:
    struct Joint {
        Vec2 position;
        float age;
    };

    void OnDisable() override;
    void Draw(Painter& painter, const Affine& worldToScreen) const override;

    /// Oldest first; the last one follows the object.
    std::vector<Joint> _joints;

    DESCRIBE(TrailRenderer, (Renderer), sprite, additive, time, spacing, startWidth, endWidth, startColor, endColor,
             Clear)
};

}  // namespace engine
