#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/config/live_event_ui_row.h"
#include "engine/render/sprite.h"
#include "liveevents/theme/live_event_sprite_type.h"

namespace liveevents {

class IRuntimeAssets;
class SnakeLiveEvent;

/// An event's pictures. Until the theme's slots are read, each slot is empty and every user keeps the game's look.
struct SnakeLiveEventSprites {
    std::vector<engine::SpritePtr> Pellets;
    engine::SpritePtr RoamingPellet;
    bool CenterBannerEventBackgroundShadowEnabled = false;
    /// The pictures of the three ladder skins and the boss, as the event's skins give them.
    std::array<engine::SpritePtr, 4> SnakeImages;

    engine::SpritePtr GetSpriteOfType(LiveEventSpriteType) const { return nullptr; }
    engine::SpritePtr GetTextureOfType(LiveEventTextureType) const { return nullptr; }

    /// Whether the bundle is a theme at all: it has the background tile that every theme draws.
    bool SetupSpriteAssets(const IRuntimeAssets& assets);
};

/// An event's own texts.
struct SnakeLiveEventLocalization {
    std::string LiveEventTitle;
    std::string CustomLiveEventTitle;

    bool SetupLocalization(const IRuntimeAssets&) { return true; }
    bool SetupEventTitle(const IRuntimeAssets&) { return true; }
    bool LoadSkinLocalizations(const IRuntimeAssets&) { return true; }
};

struct SnakeLiveEventFonts {
    /// False without a manager, or without an assets row for the event.
    bool SetupFontAssets(const SnakeLiveEvent& liveEvent, const IRuntimeAssets& assets);
};

/// An event's colours, as HTML texts, and its switches for the look of a match.
struct SnakeLiveEventUI {
    /// The event's row of "LiveEventUIConfig", copied when the manager takes the event in.
    std::optional<app::LiveEventUIConfigSet> Config;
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
    /// False without a manager, or (with an error) without an assets row for the event.
    bool SetupAudioAssets(const SnakeLiveEvent& liveEvent, const IRuntimeAssets& assets);

    void PlayCustomInGameBGM() const;
    void PlayKilledByBossSnakeSfx() const;
    void PlayBossSnakeSpawnSfx(Vec3 position) const;
    void PlayDefeatedBossSnakeSfx(Vec3 position) const;
    /// The game has none of its own.
    void PlayGameEndSound() const {}
};

}  // namespace liveevents
