/*
 * Sends playback requests to the current mixer under this component's instance id, and separately
 * records when the sound will end. IsPlaying consults just those end times, in unscaled time, so
 * it answers alike with or without a mixer. Volume and mute changes meet in SetVolume, which
 * passes Gain() on to voices already sounding.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/base/clock.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
    if (clip != _clip) StopClip();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    // NaN fails the comparison and becomes 0, as a negative volume does.
    _volume = volume > 0 ? std::min(volume, 1.f) : 0;
    if (Mixer* mixer = AudioSystem::CurrentMixer()) mixer->SetGain(InstanceId(), Gain());
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    // The volume stays as it was; the call sends the mixer the new Gain(), which is 0 while muted.
    SetVolume(_volume);
}

void AudioSource::Play() {
    StopClip();
    if (!_clip || !IsActiveAndEnabled()) return;
    _clipEndTime = _loop ? std::numeric_limits<float>::infinity() : Time::UnscaledNow() + _clip->Length();
    _clip->Prepare();
    if (Mixer* mixer = AudioSystem::CurrentMixer()) {
        mixer->Play({.source = InstanceId(), .clip = _clip, .loop = _loop}, Gain());
    }
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    // A short one-shot must not cut the time of a longer one: 3 s started at 10 and 1 s started at
    // 11 leave the end at 13.
    _oneShotsEndTime = std::max(_oneShotsEndTime, Time::UnscaledNow() + clip->Length());
    clip->Prepare();
    if (Mixer* mixer = AudioSystem::CurrentMixer()) {
        mixer->Play({.source = InstanceId(), .clip = clip, .isOneShot = true, .volume = volumeScale}, Gain());
    }
}

void AudioSource::Stop() {
    _clipEndTime = _oneShotsEndTime = 0;
    if (Mixer* mixer = AudioSystem::CurrentMixer()) mixer->Stop(InstanceId(), true);
}

void AudioSource::StopClip() {
    _clipEndTime = 0;
    if (Mixer* mixer = AudioSystem::CurrentMixer()) mixer->Stop(InstanceId(), false);
}

bool AudioSource::IsPlaying() const {
    return Time::UnscaledNow() < std::max(_clipEndTime, _oneShotsEndTime);
}

void AudioSource::OnEnable() {
    if (_playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

float AudioSource::Gain() const {
    return _mute ? 0 : _volume;
}

}  // namespace engine
