/*
 * Loads sounds by name and shares each among its holders. Load takes the length from the encoded
 * bytes alone, then Prepare has a worker decode them. Until that worker sets `_isDecoded`, Samples
 * gives an empty span.
 */
#include "engine/audio/audio_clip.h"

#include <map>

#include "engine/assets/resources.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"
#include "engine/base/threads.h"

namespace engine {
namespace {

/// In seconds. A clip is held decoded, so a longer one would take more memory than any sound is worth.
constexpr float MaxLength = 600;

// Weak, so the map keeps no clip alive; an expired entry is filled again by the next Load.
std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>> loadedClips;

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t number = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) number = number << 8 | std::uint8_t(*byte);
    return number;
}

/// The first page of an Ogg Vorbis file gives the rate, and the last the number of samples. 0 for any other file.
float VorbisLength(std::string_view file) {
    constexpr std::string_view PageMark("OggS\0", 5);
    constexpr std::string_view VorbisMark = "\x01vorbis";
    constexpr std::size_t VorbisMarkOffset = 28, RateOffset = 40, PositionOffset = 6, HeaderSize = 58;

    if (file.size() < HeaderSize || !file.substr(VorbisMarkOffset).starts_with(VorbisMark)) return 0;
    // Starting 28 bytes before the end leaves room for the 8-byte position read from the page
    // found.
    const std::size_t lastPage = file.rfind(PageMark, file.size() - VorbisMarkOffset);
    const std::uint64_t rate = LittleEndian(file.substr(RateOffset, 4));
    if (lastPage == file.npos || rate == 0) return 0;
    // A last position of 441000 at a rate of 44100 gives 10 seconds.
    return static_cast<float>(LittleEndian(file.substr(lastPage + PositionOffset, 8))) / static_cast<float>(rate);
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view name) {
    std::weak_ptr<const AudioClip>& known = loadedClips[std::string(name)];
    if (const auto clip = known.lock()) return clip;

    const std::string path = fmt::format("audio/{}.ogg", name);
    const std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = name;
    clip->_encoded = Resources::Read(path);
    clip->_length = VorbisLength(clip->_encoded);
    // Checked before Prepare, so an overlong clip is never decoded.
    if (clip->_length <= 0 || clip->_length > MaxLength) throw LoadError(path + ": not a playable Ogg Vorbis file");
    clip->Prepare();
    known = clip;
    return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<std::int16_t> samples) {
    const std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->_name = std::move(name);
    // Samples of all channels lie in one vector, hence the division by both channels and rate.
    clip->_length = static_cast<float>(samples.size()) / (Mixer::Channels * Mixer::SampleRate);
    clip->_samples = std::move(samples);
    clip->_isDecoded = true;
    return clip;
}

std::span<const std::int16_t> AudioClip::Samples() const {
    if (!_isDecoded) return {};
    return _samples;
}

void AudioClip::Prepare() const {
    // Without a mixer the encoded bytes stay, so a later call can still decode them.
    if (_encoded.empty() || !AudioSystem::CurrentMixer()) return;
    // Taking the bytes out makes a second call return early, and `self` keeps the clip alive
    // meanwhile.
    ThreadPool::Run([self = shared_from_this(), file = std::exchange(_encoded, {})] {
        self->_samples = AudioSystem::Decode(file);
        if (self->_samples.empty()) {
            LogWarning("The sound \"{}\" cannot be decoded", self->_name);
            // One silent sample for each channel stands in for a sound that failed to decode.
            self->_samples.resize(Mixer::Channels);
        }
        // Set last, so nobody is given `_samples` while the worker still changes them.
        self->_isDecoded = true;
    });
}

bool TextForm<std::shared_ptr<const AudioClip>>::Parse(std::string_view text, std::shared_ptr<const AudioClip>& clip) {
    clip = text.empty() ? nullptr : AudioClip::Load(text);
    return true;
}

}  // namespace engine
