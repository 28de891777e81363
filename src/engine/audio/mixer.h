#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {

/// Sums the sounding clips into the device's stereo buffer. Changes of gain are ramped, so that nothing clicks, and a
/// limiter turns the sum down instead of letting it clip. Mix runs on the device's thread and the rest on the main one.
class Mixer {
public:
    static constexpr int SampleRate = 44'100;
    static constexpr int Channels = 2;
    /// Beyond this many, the oldest one-shot gives way.
    static constexpr int MaxVoices = 24;

    struct Sound {
        /// The instance id of whoever plays it.
        std::int32_t source = 0;
        std::shared_ptr<const AudioClip> clip;
        bool isOneShot = false;
        bool loop = false;
        /// Its own, which the source's gain multiplies.
        float volume = 1;
    };

    void Play(Sound sound, float sourceGain);
    void SetGain(std::int32_t source, float sourceGain);
    void Stop(std::int32_t source, bool oneShotsToo);
    void SetPaused(bool paused);

    void Mix(std::span<std::int16_t> output);

private:
    struct Voice {
        Sound sound;
        float gain;
        float targetGain;
        std::size_t position = 0;
        bool isEnding = false;
    };

    void Add(Voice& voice);
    void Limit(std::span<std::int16_t> output);

    std::mutex _mutex;
    std::vector<Voice> _voices;
    std::vector<float> _sum;
    float _limiterGain = 1;
    bool _isPaused = false;
};

}  // namespace engine
