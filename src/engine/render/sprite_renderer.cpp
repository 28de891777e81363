#include "engine/render/sprite_renderer.h"

#include "engine/render/bounds.h"
#include "engine/render/painter.h"

namespace engine {
namespace {

constexpr float Top = 90;
constexpr float GhostWashStrength = 0.3f;

void DrawShape(const SpriteRenderer& renderer, const Rect2& area, Painter& painter, const Paint& paint) {
    const Sprite& sprite = *renderer.sprite;
    if (renderer.hiddenArc > 0) {
        painter.DrawArc(sprite, area, Top, std::min(renderer.hiddenArc - 360, 0.f), paint);
    } else if (renderer.tiling != Vec2(1)) {
        painter.DrawTiled(sprite, area, area.Size() / renderer.tiling, paint);
    } else if (renderer.size != Vec2(0)) {
        painter.DrawSliced(sprite, area, paint, 1 / sprite.PixelsPerUnit());
    } else {
        painter.DrawSprite(sprite, area, paint);
    }
}

}  // namespace

Rect2 SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    if (size == Vec2(0)) return sprite->Bounds();
    return Rect2::FromCorners(-sprite->Pivot() * size, (1.f - sprite->Pivot()) * size);
}

// Culling asks this of every sprite of every frame.
[[gnu::flatten]] Rect2 SpriteRenderer::WorldBounds() const {
    _placement = Placement();
    _localBounds = LocalBounds();
    return MappedBounds(_placement, _localBounds);
}

Affine SpriteRenderer::Placement() const {
    Affine placement = Owner().LocalToWorld();
    if (flipX) placement.x = -placement.x;
    if (flipY) placement.y = -placement.y;
    return placement;
}

[[gnu::flatten]] void SpriteRenderer::Draw(Painter& painter, const Affine& worldToScreen) const {
    if (!sprite) return;
    painter.SetTransform(worldToScreen * _placement);
    const Color tint = ghost ? color * ghost->tint : color;
    DrawShape(*this, _localBounds, painter, {tint, additive});
    if (!ghost) return;
    const Color wash = ghost->wash.WithAlpha(ghost->wash.a * tint.a * GhostWashStrength);
    DrawShape(*this, _localBounds, painter, {wash, additive, SpriteLook::Silhouette});
}

}  // namespace engine
