#pragma once

#include "engine/base/math.h"
#include "engine/render/sprite.h"
#include "game/boosts/glowing_body_part.h"

namespace game {

/// One bead of a snake. It is a plain value in its snake's list, so that placing a thousand of them is one walk through
/// memory; the BodyPartManager draws them.
struct BodyPart {
    Vec2 Position{0};
    engine::Rotation Rotation;
    Vec2 SpawnPosition{0};
    /// A new part waits unseen until it has left the place where it appeared.
    bool IsHidden = true;
    bool IsGhost = false;
    float GhostAlpha = 1;
    engine::SpritePtr Sprite;
    GlowingBodyPart Glow;

    /// With `showsTail`, the tuning that shows a new tail at once, any move counts; without it, only a long one.
    bool IsMovedFromSpawn(bool showsTail) const;
    void TryToShowBodyPart(bool showsTail, float scale);
    void Hide() { IsHidden = true; }
    void SetMaterialToDefault() { IsGhost = false; }
    void SetMaterialToGhostSnake(float alpha) {
        IsGhost = true;
        GhostAlpha = alpha;
    }
};

}  // namespace game
