#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Mixer;

/// Keeps the sound device open, if there is one, and fed by a mixer. The sound rests while the game is paused.
class AudioSystem {
public:
    explicit AudioSystem(bool headless);
    AudioSystem(const AudioSystem&) = delete;
    ~AudioSystem();

    /// Null while there is no device.
    static Mixer* CurrentMixer() { return _currentMixer; }
    /// A sound file in the mixer's format; empty when it is damaged or there is no device. Callable from any thread.
    static std::vector<std::int16_t> Decode(std::string_view file);

private:
    void OpenDevice();
    void CloseDevice();
    void ReopenDevice();

    static inline Mixer* _currentMixer = nullptr;

    /// Null when the system has no sound at all.
    std::unique_ptr<Mixer> _mixer;
};

}  // namespace engine
