#pragma once

#include "engine/render/sprite.h"
#include "liveevents/theme/changeable_texture.h"
#include "liveevents/theme/live_event_sprite_type.h"

namespace engine {
class SpriteRenderer;
}

namespace liveevents {

/// The floor's picture, which a live event can replace. Asked for one that is not there, it keeps what it has.
class ChangeableMeshTexture : public ChangeableTexture {
public:
    // These skip a game type, or an event, that was applied last.
    void ApplyEventTexture() override;
    void ApplyDefaultTexture() override { ApplyTexture(defaultTexture); }
    void ApplyLeaderboardTexture() override;
    void ApplyEventTexture(const SnakeLiveEvent* liveEvent) override;
    void ApplyTexture(const engine::SpritePtr& texture);

    // These do not.
    void UpdateTextureWithGameType(game::GameType gameType) { SetTexture(GetTextureForEventOrDefault(gameType)); }
    void UpdateTextureAutomatically() { SetTexture(GetTexture()); }
    void SetTexture(const engine::SpritePtr& texture);

    /// What suits the match or the menus now; may be null.
    engine::SpritePtr GetTexture() const;
    /// Null for a game type without an event.
    engine::SpritePtr GetTextureForEvent(game::GameType gameType) const;
    /// Without an event, the active one's.
    engine::SpritePtr GetEventTexture(const SnakeLiveEvent* liveEvent = nullptr) const;

private:
    engine::SpritePtr GetTextureForEventOrDefault(game::GameType gameType) const;
    void ApplyNewTexture(const engine::SpritePtr& texture, const SnakeLiveEvent* liveEvent);
    void ApplyNewTexure(const engine::SpritePtr& texture, game::GameType gameType);

    engine::SpritePtr defaultTexture;
    LiveEventTextureType eventTextureType = LiveEventTextureType::BackgroundTileTextureType;
    Ref<engine::SpriteRenderer> meshRenderer;

    DESCRIBE(ChangeableMeshTexture, (ChangeableTexture), defaultTexture, meshRenderer)
};

}  // namespace liveevents
