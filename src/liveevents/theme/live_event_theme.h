#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "liveevents/theme/live_event_sprite_type.h"

namespace liveevents {

/// An event's pictures. Themes are not loaded yet, so every slot is empty.
struct SnakeLiveEventSprites {
    std::vector<engine::SpritePtr> Pellets;
    engine::SpritePtr RoamingPellet;
    bool CenterBannerEventBackgroundShadowEnabled = false;

    engine::SpritePtr GetSpriteOfType(LiveEventSpriteType) const { return nullptr; }
    engine::SpritePtr GetTextureOfType(LiveEventTextureType) const { return nullptr; }
};

/// An event's colours, as HTML texts, and its switches for the look of a match.
struct SnakeLiveEventUI {
    std::string LiveEventPopupButtonTextColor = "#FFFFFFFF";
    std::string LiveEventPopupTextColor = "#FFFFFFFF";
    std::string LiveEventMainMenuTextColor = "#FFFFFFFF";
    std::string LiveEventMainMenuTextShadowColor = "#0000008A";
    std::string LiveEventTextShadowStartGradientColor = "#FFFFFFFF";
    std::string LiveEventTextShadowEndGradientColor = "#000000FF";
    std::string LiveEventInGameLeaderboardDefaultColor = "#D8D8D8FF";
    std::string LiveEventLeaderboardPlayerNameColor = "#FCEB48FF";
    bool RoamingPelletTrail = false;
    bool ShouldRotateBossSnakeIconIngame = false;
};

/// An event's sounds. Each falls back on the game's own, which is all there is while themes are not loaded.
class SnakeLiveEventSounds {
public:
    void PlayCustomInGameBGM() const;
    void PlayKilledByBossSnakeSfx() const;
    void PlayBossSnakeSpawnSfx(Vec3 position) const;
    void PlayDefeatedBossSnakeSfx(Vec3 position) const;
    /// The game has none of its own.
    void PlayGameEndSound() const {}
};

}  // namespace liveevents
