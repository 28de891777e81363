#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"

namespace engine {

/// What the system says about sound as a whole.
class Audio {
public:
    /// An output was plugged in or taken away.
    static inline Event<> DeviceChanged;
};

/// Plays one clip, once or in a loop, and any number of one-shots over it. Disabling it stops them all. Without a sound
/// device it is silent and otherwise behaves the same.
class AudioSource : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return _clip; }
    /// A different clip stops the one that is playing.
    void SetClip(std::shared_ptr<const AudioClip> clip);
    float Volume() const { return _volume; }
    /// Clamped to [0, 1]. It applies to the one-shots too.
    void SetVolume(float volume);
    bool Loop() const { return _loop; }
    /// Takes effect at the next Play.
    void SetLoop(bool loop) { _loop = loop; }
    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    /// From the start, also when it is already playing.
    void Play();
    /// A null clip is ignored.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1);
    /// The clip and the one-shots.
    void Stop();
    /// True while the clip or a one-shot sounds.
    bool IsPlaying() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void StopClip();
    float Gain() const;

    std::shared_ptr<const AudioClip> _clip;
    float _volume = 1;
    bool _loop = false;
    bool _mute = false;
    bool _playOnAwake = false;
    /// In unscaled time.
    float _clipEndTime = 0;
    float _oneShotsEndTime = 0;

    DESCRIBE(AudioSource, (Component), _clip, _volume, _loop, _mute, _playOnAwake, Play, Stop)
};

}  // namespace engine
