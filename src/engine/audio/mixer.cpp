/*
 * Mixes a list of voices into the device's 16-bit buffer. Play, SetGain and Stop just edit that
 * list under the mutex, and the next Mix carries the edits out: Add sums each voice into a float
 * buffer while ramping its gain, ended voices are erased, and Limit scales the sum into the
 * output.
 */
#include "engine/audio/mixer.h"

#include <algorithm>

#include "engine/base/math.h"

namespace engine {
namespace {

constexpr float Ceiling = 32'000;
/// Per sample: the limiter lets go over about a quarter of a second.
constexpr float LimiterRecovery = 4.f / Mixer::SampleRate;

}  // namespace

void Mixer::Play(Sound sound, float sourceGain) {
    const std::lock_guard lock(_mutex);
    // Voices already fading out do not count. New voices go to the back, so the first one-shot
    // found is the oldest. If all are clips, none gives way and the list grows past MaxVoices.
    if (std::ranges::count(_voices, false, &Voice::isEnding) >= MaxVoices) {
        const auto oldest =
            std::ranges::find_if(_voices, [](const Voice& voice) { return voice.sound.isOneShot && !voice.isEnding; });
        if (oldest != _voices.end()) oldest->isEnding = true;
    }
    const float gain = sound.volume * sourceGain;
    _voices.push_back({std::move(sound), gain, gain});
}

void Mixer::SetGain(std::int32_t source, float sourceGain) {
    const std::lock_guard lock(_mutex);
    for (Voice& voice : _voices) {
        if (voice.sound.source == source) voice.targetGain = voice.sound.volume * sourceGain;
    }
}

void Mixer::Stop(std::int32_t source, bool oneShotsToo) {
    const std::lock_guard lock(_mutex);
    for (Voice& voice : _voices) {
        // Erasing the voice here would cut the wave off abruptly. The mark lets the next unpaused
        // Mix fade it to 0 over one buffer and then drop it.
        if (voice.sound.source == source && (oneShotsToo || !voice.sound.isOneShot)) voice.isEnding = true;
    }
}

void Mixer::SetPaused(bool paused) {
    const std::lock_guard lock(_mutex);
    _isPaused = paused;
}

void Mixer::Mix(std::span<std::int16_t> output) {
    const std::lock_guard lock(_mutex);
    _sum.assign(output.size(), 0);
    if (!_isPaused) {
        for (Voice& voice : _voices) Add(voice);
        std::erase_if(_voices, [](const Voice& voice) { return voice.isEnding; });
    }
    Limit(output);
}

void Mixer::Add(Voice& voice) {
    const std::span<const std::int16_t> samples = voice.sound.clip->Samples();
    // A clip that is still being decoded starts late rather than in the middle.
    if (samples.empty() || (voice.isEnding && voice.position == 0)) return;

    const float target = voice.isEnding ? 0 : voice.targetGain;
    // The ramp spans the whole buffer, counted in single samples: going from 0.5 to 0 over 2048
    // samples takes off about 0.00024 each.
    const float step = (target - voice.gain) / static_cast<float>(_sum.size());
    for (float& sum : _sum) {
        // Checked before reading, so a loop wraps within a buffer without a gap. The early return
        // for empty samples keeps index 0 valid after the wrap.
        if (voice.position == samples.size()) {
            voice.isEnding |= !voice.sound.loop;
            if (!voice.sound.loop) return;
            voice.position = 0;
        }
        sum += samples[voice.position++] * voice.gain;
        voice.gain += step;
    }
    // Drops the rounding error that the repeated steps add up.
    voice.gain = target;
}

void Mixer::Limit(std::span<std::int16_t> output) {
    for (std::size_t left = 0; left + 1 < output.size(); left += Channels) {
        const float peak = std::max(std::abs(_sum[left]), std::abs(_sum[left + 1]));
        // Falls at once, recovers slowly: a peak of 64000 gives 32000 / 64000 = 0.5 immediately,
        // while peaks up to Ceiling allow 1. Both channels share the gain, which keeps the stereo
        // balance.
        _limiterGain = std::min(_limiterGain + LimiterRecovery * (1 - _limiterGain), Ceiling / std::max(peak, Ceiling));
        output[left] = SaturatingCast<std::int16_t>(_sum[left] * _limiterGain);
        output[left + 1] = SaturatingCast<std::int16_t>(_sum[left + 1] * _limiterGain);
    }
}

}  // namespace engine
