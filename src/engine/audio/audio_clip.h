#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/describe/type.h"

namespace engine {

/// A sound from an Ogg Vorbis file. Loading only reads the file; it is decoded on a worker. In scene files a clip is
/// its name.
class AudioClip {
public:
    /// The clip of "audio/<name>.ogg", shared by all who ask. Throws LoadError.
    static std::shared_ptr<const AudioClip> Load(std::string_view name);
    /// Null when the bytes are not Ogg Vorbis.
    static std::shared_ptr<const AudioClip> FromBytes(std::string name, std::string bytes);

    const std::string& Name() const { return _name; }
    /// In seconds.
    float Length() const { return _length; }

    /// Left and right in turn at the mixer's rate; empty until decoded. Callable from any thread.
    std::span<const std::int16_t> Samples() const;
    /// Blocks until Samples() is there. Needs an open sound device.
    void Decode() const;

private:
    AudioClip() = default;

    std::string _name;
    float _length = 0;
    mutable std::string _encoded;
    mutable std::vector<std::int16_t> _samples;
    mutable std::once_flag _decoding;
    mutable std::atomic<bool> _isDecoded = false;
};

template <>
struct TextForm<std::shared_ptr<const AudioClip>> {
    static bool Parse(std::string_view text, std::shared_ptr<const AudioClip>& clip);
};

}  // namespace engine
