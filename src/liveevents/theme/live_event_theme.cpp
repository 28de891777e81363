/*
 * Gives an event its own sounds and title font, and plays each sound with the game's standard one
 * standing in where the event has no clip. The two setup methods find the event's assets row by
 * its id, and the flags in that row decide which named assets are fetched. The play methods look
 * only at the stored clips, so setup has to run first for the event's sounds to be heard. They do
 * nothing while there is no sound manager.
 */
#include "liveevents/theme/live_event_theme.h"

#include "app/config/live_event_rows.h"
#include "app/config/shared_app_config.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "liveevents/content/runtime_assets.h"
#include "liveevents/events/live_event_manager.h"
#include "ui/sound_manager.h"

namespace liveevents {
namespace {

using ui::SoundManager;

constexpr float EventSoundVolume = 1;

// Null entries are passed over, and no match gives null. The rows go on owning the object, so the
// pointer must not be deleted or used after they are gone.
template <class Row>
const Row* FirstRowOf(const app::Rows<Row>& rows, int liveEventID) {
    const auto found = std::ranges::find_if(rows, [&](const auto& row) { return row && row->LiveEventID == liveEventID; });
    return found == rows.end() ? nullptr : found->get();
}

}  // namespace

const app::LiveEventAssetsConfigSet* AssetsConfigOf(int liveEventID) {
    app::SharedAppConfig* config = app::SharedAppConfig::LocalConfig();
    return config ? FirstRowOf(config->LiveEventAssetsConfigs(), liveEventID) : nullptr;
}

const app::LiveEventUIConfigSet* UIConfigOf(int liveEventID) {
    app::SharedAppConfig* config = app::SharedAppConfig::LocalConfig();
    return config ? FirstRowOf(config->LiveEventUIConfigs(), liveEventID) : nullptr;
}

// The shadow colour counts only together with a text colour. If the text colour is empty or "-",
// the result is empty even when the row names a shadow colour.
std::string SnakeLiveEventUI::LiveEventTutorialDescriptionShadowColor() const {
    if (!Config || Config->LiveEventTutorialDescriptionTextColor.empty() ||
        Config->LiveEventTutorialDescriptionTextColor == "-") {
        return "";
    }
    return Config->LiveEventTutorialDescriptionShadowColor;
}

bool SnakeLiveEventSounds::SetupAudioAssets(const SnakeLiveEvent& liveEvent, const IRuntimeAssets& assets) {
    if (!LiveEventManager::Current) return false;
    const app::LiveEventAssetsConfigSet* row = AssetsConfigOf(liveEvent.ID);
    if (!row) {
        engine::LogError("Missing LiveEventAssetConfig flight entry: Live event {}", liveEvent.ID);
        return false;
    }
    // A flag that is off leaves its clip untouched, so a clip from an earlier setup stays. An
    // enabled clip takes whatever the lookup gives; if that is null, the play methods use the
    // game's sound, and setup still returns true.
    const auto take = [&](bool enabled, std::string_view name, Clip& clip) {
        if (enabled) clip = assets.GetAsset<engine::AudioClip>(name);
    };
    take(row->BossSnakeSpawnSoundEnabled, "boss_snake_spawn_audio", BossSnakeSpawnAudio);
    take(row->KilledByBossSnakeSoundEnabled, "killed_by_boss_snake_audio", KilledByBossSnakeAudio);
    take(row->DefeatedBossSnakeSoundEnabled, "defeated_boss_snake_audio", DefeatedBossSnakeAudio);
    take(row->CustomInGameBGMEnabled, "event_ingame_bgm_audio", InGameBGMAudio);
    take(row->GameEndSoundEnabled, "game_end_audio", GameEndAudio);
    return true;
}

SnakeLiveEventSounds::Clip SnakeLiveEventSounds::GetSoundOfType(LiveEventSoundType type) const {
    switch (type) {
        case LiveEventSoundType::BossSnakeSpawnSound: return BossSnakeSpawnAudio;
        case LiveEventSoundType::KilledByBossSnakeSound: return KilledByBossSnakeAudio;
        case LiveEventSoundType::DefeatedBossSnakeSound: return DefeatedBossSnakeAudio;
        case LiveEventSoundType::InGameBGMSound: return InGameBGMAudio;
        case LiveEventSoundType::GameEndSound: return GameEndAudio;
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return nullptr;
}

void SnakeLiveEventSounds::PlayCustomInGameBGM() const {
    if (!SoundManager::Current) return;
    if (InGameBGMAudio) return SoundManager::Current->PlayBgm(InGameBGMAudio);
    SoundManager::Current->PlayInGameBGM();
}

void SnakeLiveEventSounds::PlayKilledByBossSnakeSfx() const {
    if (!SoundManager::Current) return;
    if (KilledByBossSnakeAudio) return SoundManager::Current->PlaySfx(KilledByBossSnakeAudio, {}, EventSoundVolume);
    SoundManager::Current->PlayPlayerDeathSfx();
}

// The event's clip wins and the position is then ignored. Without a clip, the game's sound is
// played at the position if there is one, and through the overload without a position otherwise.
void SnakeLiveEventSounds::PlayBossSnakeSpawnSfx(std::optional<Vec3> position) const {
    if (!SoundManager::Current) return;
    if (BossSnakeSpawnAudio) return SoundManager::Current->PlaySfx(BossSnakeSpawnAudio, {}, EventSoundVolume);
    if (position) return SoundManager::Current->PlaySnakeSpawnSfx(*position);
    SoundManager::Current->PlaySnakeSpawnSfx();
}

void SnakeLiveEventSounds::PlayDefeatedBossSnakeSfx(std::optional<Vec3> position) const {
    if (!SoundManager::Current) return;
    if (DefeatedBossSnakeAudio) return SoundManager::Current->PlaySfx(DefeatedBossSnakeAudio, {}, EventSoundVolume);
    // Unlike the spawn sound, this one always passes a position: without one it is the world's
    // origin.
    SoundManager::Current->PlayEnemyDeathSfx(position.value_or(Vec3(0)));
}

void SnakeLiveEventSounds::PlayGameEndSound() const {
    if (GameEndAudio && SoundManager::Current) SoundManager::Current->PlaySfx(GameEndAudio, {}, EventSoundVolume);
}

bool SnakeLiveEventFonts::SetupFontAssets(const SnakeLiveEvent& liveEvent, const IRuntimeAssets& assets) {
    if (!LiveEventManager::Current) return false;
    const app::LiveEventAssetsConfigSet* row = AssetsConfigOf(liveEvent.ID);
    if (!row) return false;
    if (row->TitleFontEnabled) {
        // The asset is a text holding a font's name, trimmed because text files often end in a
        // line break. A missing asset clears the font yet still counts as a successful setup.
        const std::optional<std::string> name = assets.GetAsset<std::string>("title_font");
        TitleFont = name ? engine::FontFromName(engine::Trim(*name)) : std::nullopt;
    }
    return true;
}

std::optional<engine::Font> SnakeLiveEventFonts::GetFontOfType(LiveEventFontType type) const {
    return type == LiveEventFontType::TitleFont ? TitleFont : std::nullopt;
}

}  // namespace liveevents
