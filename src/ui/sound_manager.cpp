/*
 * Drives three audio sources: one for music, one for one-shot effects and one for the speed boost.
 * Music requests go through a cross-fade routine that shares the music source and the pending
 * track with the methods that start, stop or pause it, so those settle a running fade before they
 * touch the source. Whether music and effects sound is held in two flags, refreshed from the
 * player's settings at start, when settings are announced and when the audio device changes.
 * Effects pass through one gate that checks the flag, the distance and repeats within the frame.
 */
#include "ui/sound_manager.h"

#include "app/config/shared_app_config.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/ui/controls/selectable.h"
#include "game/match/match_events.h"
#include "liveevents/events/live_event_manager.h"
#include "player/profile/local_user.h"
#include "player/settings/global_game_settings.h"

namespace ui {

using player::GlobalGameSettings;

float SoundManager::MusicVolume() {
    // Full volume stands in until a configuration is there.
    return app::SharedAppConfig::LocalConfig() ? app::SharedAppConfig::Tuning().MusicVolume : 1;
}

bool SoundManager::HasBgm() {
    return GlobalGameSettings::Instance && GlobalGameSettings::Instance->IsMusicEnabled();
}

bool SoundManager::HasSfx() {
    return GlobalGameSettings::Instance && GlobalGameSettings::Instance->IsSfxEnabled();
}

void SoundManager::Awake() {
    engine::Audio::DeviceChanged.Add(this, &SoundManager::RefreshSoundSettings);
}

void SoundManager::OnEnable() {
    KomponentSingleton::OnEnable();
    app::GlobalObserver::AddObserver<app::ConfigUpdatedEvent>(this, &SoundManager::OnConfigUpdated);
    app::GlobalObserver::AddObserver<game::OnGameWillStartEvent>(this, &SoundManager::OnGameWillStart);
    GlobalGameSettings::OnSettingsUpdated.Add(this, &SoundManager::RefreshSoundSettings);
    engine::Selectable::AudibleClick.Add(this, &SoundManager::PlayButtonTapSfx);
}

void SoundManager::OnDisable() {
    KomponentSingleton::OnDisable();
    app::GlobalObserver::RemoveObserver<app::ConfigUpdatedEvent>(this, &SoundManager::OnConfigUpdated);
    app::GlobalObserver::RemoveObserver<game::OnGameWillStartEvent>(this, &SoundManager::OnGameWillStart);
    GlobalGameSettings::OnSettingsUpdated.Remove(this, &SoundManager::RefreshSoundSettings);
    engine::Selectable::AudibleClick.Remove(this, &SoundManager::PlayButtonTapSfx);
}

void SoundManager::Start() {
    if (musicAudioSource) musicAudioSource->SetVolume(MusicVolume());
    // The configuration has usually arrived before this scene.
    superPelletSfxDelay = app::SharedAppConfig::Tuning().SuperPelletSfxDelay;
    // Starting at the full delay lets the very first super pellet sound at once.
    currentTime = superPelletSfxDelay;
    RefreshSoundSettings();
}

void SoundManager::Update() {
    currentTime += engine::Time::DeltaTime();
}

void SoundManager::OnConfigUpdated(const app::ConfigUpdatedEvent&) {
    superPelletSfxDelay = app::SharedAppConfig::Tuning().SuperPelletSfxDelay;
}

/// An event game plays its own theme when the event brought one.
void SoundManager::OnGameWillStart(const game::OnGameWillStartEvent& event) {
    // Until the tutorial is completed, a starting game leaves the music as it is.
    if (Current != this || !player::LocalUser::HasCompletedTutorial()) return;
    const liveevents::SnakeLiveEventSounds* themed = liveevents::LiveEventManager::Sounds();
    if (event.GameType == game::GameType::Event && themed) return themed->PlayCustomInGameBGM();
    PlayInGameBGM();
}

void SoundManager::RefreshSoundSettings() {
    // Settings are announced again after every cloud sync, which is no reason to start the tune over.
    const bool isPlayingAsWanted = HasBgm() && bgmEnabled && musicAudioSource && musicAudioSource->IsPlaying();
    if (!isPlayingAsWanted) SetBGM(HasBgm());
    sfxEnabled = HasSfx();
}

void SoundManager::SetBGM(bool on) {
    if (!musicAudioSource) {
        engine::LogWarning("Magically, Audiosource for BGM is null. EXPLAIN");
        return;
    }
    bgmEnabled = on;
    // Must come before Play: it puts the awaited track and full volume on the source, where a fade
    // cut short would leave the old track or a low volume.
    EndTransition();
    if (on) {
        musicAudioSource->Play();
    } else {
        musicAudioSource->Stop();
    }
}

void SoundManager::PlayBgm(Clip clip) {
    if (!musicAudioSource || !bgmEnabled) return;
    // Two fades at once would both be setting the volume. The new one begins again from full
    // volume, wherever the old one had got to.
    _transition.Stop();
    // Kept in a member, not in the routine, so that EndTransition can still put the track in place
    // after stopping the fade.
    _nextTrack = std::move(clip);
    _transition = StartRoutine(Transition());
}

Routine SoundManager::Transition() {
    // The volume moved in one frame. At volume 0.8, a fade time of 0.5 s and frames of 0.02 s it
    // is 0.032, so each half takes about 25 frames.
    const auto step = [this] { return MusicVolume() * engine::Time::DeltaTime() / bgmFadeTime; };
    for (float volume = MusicVolume(); volume > 0; volume -= step()) {
        musicAudioSource->SetVolume(volume);
        co_await engine::NextFrame();
    }
    musicAudioSource->Stop();
    musicAudioSource->SetClip(_nextTrack);
    musicAudioSource->SetVolume(0);
    musicAudioSource->Play();
    for (float volume = 0; volume < MusicVolume(); volume += step()) {
        musicAudioSource->SetVolume(volume);
        co_await engine::NextFrame();
    }
    // The loop ends without setting the full volume itself, so the last step is made exact here.
    musicAudioSource->SetVolume(MusicVolume());
}

void SoundManager::EndTransition() {
    if (!_transition) return;
    _transition.Stop();
    musicAudioSource->SetClip(_nextTrack);
    musicAudioSource->SetVolume(MusicVolume());
}

void SoundManager::PauseBGM() {
    // A fade left running would raise the volume and start the source again after the pause.
    EndTransition();
    if (!musicAudioSource || !bgmEnabled) return;
    musicAudioSource->SetVolume(0);
    musicAudioSource->Stop();
}

void SoundManager::UnpauseBGM() {
    // Keeps music from starting again while the application is shutting down.
    if (WillQuitApp) return;
    EndTransition();
    if (!musicAudioSource || !bgmEnabled) return;
    musicAudioSource->SetVolume(MusicVolume());
    musicAudioSource->Play();
}

void SoundManager::PlaySfx(const Clip& clip, std::optional<Vec3> position, float volume) {
    if (!sfxAudioSource || !sfxEnabled || !clip) return;
    // Tested before the clip is noted below, so an effect too far away does not use up the frame's
    // one start for a nearer one.
    if (position && !IsNearAudioSource(*position)) return;

    if (_lastSfxFrame != engine::Time::FrameCount()) _startedThatFrame.clear();
    _lastSfxFrame = engine::Time::FrameCount();
    // The first request in a frame wins, even if a later one for the same clip asks for more
    // volume. The stored pointers are only compared, never followed.
    if (std::ranges::count(_startedThatFrame, clip.get()) > 0) return;
    _startedThatFrame.push_back(clip.get());
    sfxAudioSource->PlayOneShot(clip, volume);
}

void SoundManager::PlaySuperPelletEatSfx() {
    if (!canUseSuperPelletSfx()) return;
    // Only an accepted pellet restarts the count. With a delay of 0.2 s and pellets at 0, 0.1 and
    // 0.25 s, the first and third pass and the second is skipped.
    currentTime = 0;
    PlaySfx(superPelletEatSfx);
}

void SoundManager::PlaySpeedBoostSfx() {
    // Repeated calls while boosting let the sound run on instead of restarting it. Its own source
    // is what allows StopSpeedBoostSfx to cut it without touching other effects.
    if (!sfxEnabled || !speedBoostAudioSource || speedBoostAudioSource->IsPlaying()) return;
    if (speedBoostSfx) speedBoostAudioSource->SetClip(speedBoostSfx);
    speedBoostAudioSource->Play();
}

void SoundManager::StopSpeedBoostSfx() {
    if (speedBoostAudioSource) speedBoostAudioSource->Stop();
}

bool SoundManager::IsNearAudioSource(Vec3 position) const {
    const engine::Camera* listener = engine::Camera::Main();
    if (!listener) return false;
    // Only x and y count, so the camera's height above the field makes no difference. Squares are
    // compared to spare the root: with a limit of 100, an offset of (6, 8) gives 100 and is heard,
    // (6, 9) gives 117 and is not.
    const Vec2 offset(position - listener->Owner().Position());
    return glm::dot(offset, offset) <= maxDistanceToHearSquared;
}

void PlayButtonTap() {
    if (SoundManager::Current) SoundManager::Current->PlayButtonTapSfx();
}

}  // namespace ui
