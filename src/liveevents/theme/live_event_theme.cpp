#include "liveevents/theme/live_event_theme.h"

#include "app/config/live_event_rows.h"
#include "app/config/shared_app_config.h"
#include "liveevents/content/runtime_assets.h"
#include "liveevents/events/live_event_manager.h"
#include "ui/sound_manager.h"

namespace liveevents {
namespace {

bool HasAssetsRow(const SnakeLiveEvent& liveEvent) {
    app::SharedAppConfig* config = app::SharedAppConfig::LocalConfig();
    return config && std::ranges::any_of(config->LiveEventAssetsConfigs(),
                                         [&](const auto& row) { return row->LiveEventID == liveEvent.ID; });
}

}  // namespace

using ui::SoundManager;

bool SnakeLiveEventSprites::SetupSpriteAssets(const IRuntimeAssets& assets) {
    return assets.HasAsset("background_tile");
}

bool SnakeLiveEventFonts::SetupFontAssets(const SnakeLiveEvent& liveEvent, const IRuntimeAssets&) {
    return LiveEventManager::Current && HasAssetsRow(liveEvent);
}

bool SnakeLiveEventSounds::SetupAudioAssets(const SnakeLiveEvent& liveEvent, const IRuntimeAssets&) {
    if (!LiveEventManager::Current) return false;
    if (HasAssetsRow(liveEvent)) return true;
    engine::LogError("Missing LiveEventAssetConfig flight entry: Live event {}", liveEvent.ID);
    return false;
}

void SnakeLiveEventSounds::PlayCustomInGameBGM() const {
    SoundManager::Current->PlayInGameBGM();
}

void SnakeLiveEventSounds::PlayKilledByBossSnakeSfx() const {
    SoundManager::Current->PlayPlayerDeathSfx();
}

void SnakeLiveEventSounds::PlayBossSnakeSpawnSfx(Vec3 position) const {
    SoundManager::Current->PlaySnakeSpawnSfx(position);
}

void SnakeLiveEventSounds::PlayDefeatedBossSnakeSfx(Vec3 position) const {
    SoundManager::Current->PlayEnemyDeathSfx(position);
}

}  // namespace liveevents
