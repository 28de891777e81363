#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/describe/type.h"

namespace engine {

/// A sound from an Ogg Vorbis file. Loading only reads the file; it is decoded on a worker. In scene files a clip is
/// its name.
class AudioClip : public std::enable_shared_from_this<AudioClip> {
public:
    /// The clip of "audio/<name>.ogg", shared by all who ask. Throws LoadError.
    static std::shared_ptr<const AudioClip> Load(std::string_view name);
    /// Left and right in turn, at the mixer's rate.
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, std::vector<std::int16_t> samples);

    const std::string& Name() const { return _name; }
    /// In seconds.
    float Length() const { return _length; }

    /// Left and right in turn at the mixer's rate; empty until decoded. Callable from any thread.
    std::span<const std::int16_t> Samples() const;
    /// Has a worker decode it, once, if there is a device to play it on.
    void Prepare() const;

private:
    AudioClip() = default;

    std::string _name;
    float _length = 0;
    /// The file, until it is handed to the worker.
    mutable std::string _encoded;
    mutable std::vector<std::int16_t> _samples;
    mutable std::atomic<bool> _isDecoded = false;
};

template <>
struct TextForm<std::shared_ptr<const AudioClip>> {
    static bool Parse(std::string_view text, std::shared_ptr<const AudioClip>& clip);
};

}  // namespace engine
