#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/runtime/komponent_singleton.h"
#include "engine/audio/audio_source.h"

namespace app {
struct ConfigUpdatedEvent;
}
namespace game {
struct OnGameWillStartEvent;
}

namespace ui {

/// Plays the music and the effects, as far as the player's settings allow. An effect far from the camera
/// is silent, and one effect starts at most once a frame, so that a crowd of them cannot add up and clip.
class SoundManager : public core::KomponentSingleton<SoundManager> {
public:
    using Clip = std::shared_ptr<const engine::AudioClip>;

    /// Others ask for music as they wake.
    static constexpr int ExecutionOrder = -400;
    static constexpr float SfxVolume = 0.7f;

    bool bgmEnabled = false;
    bool sfxEnabled = false;

    static float MusicVolume();
    // The player's settings.
    static bool HasBgm();
    static bool HasSfx();

    /// Starts or stops the music at once.
    void SetBGM(bool on);
    void SetSFX(bool on) { sfxEnabled = on; }
    void RefreshSoundSettings();

    void PlayMenuBGM() { PlayBgm(mainMenuBgm); }
    void PlayInGameBGM() { PlayBgm(inGameBgm); }
    /// Fades the present track out and this one in. Forgotten while music is off.
    void PlayBgm(Clip clip);
    void PauseBGM();
    void UnpauseBGM();

    void PlaySfx(const Clip& clip, std::optional<Vec3> position = std::nullopt, float volume = SfxVolume);
    void PlayButtonTapSfx() { PlaySfx(buttonTapSfx); }
    void PlayPelletEatSfx() { PlaySfx(pelletEatSfx); }
    void PlaySuperPelletEatSfx();
    bool canUseSuperPelletSfx() const { return currentTime >= superPelletSfxDelay; }
    void PlayPlayerDeathSfx() { PlaySfx(playerDeathSfx); }
    void PlayEnemyDeathSfx(Vec3 position) { PlaySfx(enemyDeathSfx, position); }
    void PlaySnakeSpawnSfx(Vec3 position) { PlaySfx(snakeSpawnSfx, position); }
    /// Heard wherever the camera is.
    void PlaySnakeSpawnSfx() { PlaySfx(snakeSpawnSfx); }
    void PlaySpeedBoostSfx();
    void StopSpeedBoostSfx();

    bool IsNearAudioSource(Vec3 position) const;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationQuit() override { WillQuitApp = true; }

    void OnConfigUpdated(const app::ConfigUpdatedEvent& event);
    void OnGameWillStart(const game::OnGameWillStartEvent& event);
    Routine Transition();
    /// Leaves the source with the track and the volume that a running cross-fade was heading for.
    void EndTransition();

    /// Of each half of a cross-fade, in seconds.
    float bgmFadeTime = 0.5f;
    float maxDistanceToHearSquared = 0;
    float superPelletSfxDelay = 0.2f;
    Clip mainMenuBgm;
    Clip inGameBgm;
    Clip pelletEatSfx;
    Clip superPelletEatSfx;
    Clip playerDeathSfx;
    Clip enemyDeathSfx;
    Clip speedBoostSfx;
    Clip snakeSpawnSfx;
    Clip buttonTapSfx;
    Ref<engine::AudioSource> musicAudioSource;
    Ref<engine::AudioSource> sfxAudioSource;
    Ref<engine::AudioSource> speedBoostAudioSource;

    /// Seconds since the last super pellet was heard.
    float currentTime = 0;
    bool WillQuitApp = false;
    engine::RoutineHandle _transition;
    Clip _nextTrack;
    int _lastSfxFrame = -1;
    std::vector<const engine::AudioClip*> _startedThatFrame;

    DESCRIBE(SoundManager, (KomponentSingleton), bgmFadeTime, maxDistanceToHearSquared, superPelletSfxDelay,
             mainMenuBgm, inGameBgm, pelletEatSfx, superPelletEatSfx, playerDeathSfx, enemyDeathSfx, speedBoostSfx,
             snakeSpawnSfx, buttonTapSfx, musicAudioSource, sfxAudioSource, speedBoostAudioSource)
};

/// The tap sound, if there is a sound manager.
void PlayButtonTap();

}  // namespace ui
