#pragma once

#include "engine/base/color.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Shows a sprite in the world, with its pivot at the object's position.
class SpriteRenderer : public Renderer {
public:
    SpritePtr sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    /// In local units; zero is the sprite's own. A sprite with borders keeps them as it is stretched.
    Vec2 size{0};
    /// How many times the sprite repeats across and up within that size.
    Vec2 tiling{1};
    /// The degrees that are cut away: 0 shows all and 360 nothing. What is left runs clockwise from the top.
    float hiddenArc = 0;

    /// What it covers, in its object's coordinates and before flipping.
    Rect2 LocalBounds() const;
    Rect2 WorldBounds() const override;

private:
    Affine Placement() const;
    void Draw(Painter& painter, const Affine& worldToScreen) const override;
    void DrawIfSeen(const Rect2& view, Painter& painter, const Affine& worldToScreen) const override;
    void DrawPlaced(Painter& painter, const Affine& worldToScreen, const Affine& placement, const Rect2& area) const;

    DESCRIBE(SpriteRenderer, (Renderer), sprite, color, flipX, flipY, additive, size, tiling, hiddenArc)
};

}  // namespace engine
