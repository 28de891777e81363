#include "liveevents/theme/live_event_theme.h"

#include "ui/sound_manager.h"

namespace liveevents {

using ui::SoundManager;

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
