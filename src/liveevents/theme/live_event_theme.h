#pragma once

#include <memory>
#include <optional>

#include "engine/base/math.h"
#include "engine/text/font.h"
#include "liveevents/theme/snake_live_event_localization.h"
#include "liveevents/theme/snake_live_event_sprites.h"
#include "liveevents/theme/snake_live_event_ui.h"

namespace app {
struct LiveEventAssetsConfigSet;
}

namespace engine {
class AudioClip;
}

// The five parts of an event's theme, which its event object owns: pictures, texts, look, sounds and the title's font.
namespace liveevents {

class IRuntimeAssets;
class SnakeLiveEvent;

enum class LiveEventSoundType {
    BossSnakeSpawnSound,
    KilledByBossSnakeSound,
    DefeatedBossSnakeSound,
    InGameBGMSound,
    GameEndSound
};

/// An event's sounds, those its assets row says its bundle has. Each falls back on the game's own, but for the end of
/// a game, which has none.
class SnakeLiveEventSounds {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    Clip BossSnakeSpawnAudio;
    Clip KilledByBossSnakeAudio;
    Clip DefeatedBossSnakeAudio;
    Clip InGameBGMAudio;
    Clip GameEndAudio;

    /// False without the live-event manager, or without the event's assets row.
    bool SetupAudioAssets(const SnakeLiveEvent& liveEvent, const IRuntimeAssets& assets);
    Clip GetSoundOfType(LiveEventSoundType type) const;

    void PlayCustomInGameBGM() const;
    void PlayKilledByBossSnakeSfx() const;
    /// The game's own sounds are heard where they happen; the event's everywhere.
    void PlayBossSnakeSpawnSfx(Vec3 position) const { PlayBossSnakeSpawnSfx(std::optional(position)); }
    void PlayBossSnakeSpawnSfx(std::optional<Vec3> position = std::nullopt) const;
    void PlayDefeatedBossSnakeSfx(Vec3 position) const { PlayDefeatedBossSnakeSfx(std::optional(position)); }
    void PlayDefeatedBossSnakeSfx(std::optional<Vec3> position = std::nullopt) const;
    void PlayGameEndSound() const;
};

enum class LiveEventFontType { TitleFont };

/// The font of an event's title, where the bundle has one and the assets row says so. The game's faces draw every
/// title: the font names one of them.
class SnakeLiveEventFonts {
public:
    std::optional<engine::Font> TitleFont;

    /// False without the live-event manager, or without the event's assets row.
    bool SetupFontAssets(const SnakeLiveEvent& liveEvent, const IRuntimeAssets& assets);
    std::optional<engine::Font> GetFontOfType(LiveEventFontType type) const;
};

/// The first assets row of the event, or null.
const app::LiveEventAssetsConfigSet* AssetsConfigOf(int liveEventID);
/// The first look row of the event, or null.
const app::LiveEventUIConfigSet* UIConfigOf(int liveEventID);

}  // namespace liveevents
