#include "engine/audio/audio_system.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

#include "engine/app/application.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"

namespace engine {
namespace {

constexpr int BufferFrames = 1024;

/// Keeps the device, whose format and codecs the decoder uses, from closing under a worker.
std::mutex deviceMutex;

void Feed(void* mixer, Uint8* bytes, int count) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<std::int16_t*>(bytes), count / sizeof(std::int16_t)});
}

void LogSoundLibraryLine(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                         const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    LogInfo("Sound library: {}", text);
}

/// The Linux sound library writes its complaints, a missing sound card among them, straight to standard error,
/// where a player would take them for the game's. SDL loads that library only when sound starts, so the handler is
/// set through the same shared library beforehand, and the lines go to the log instead.
void SendSoundLibraryLinesToLog() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    if (auto* setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(library, "snd_lib_error_set_handler")))
        setHandler(&LogSoundLibraryLine);
}

}  // namespace

AudioSystem::AudioSystem(bool headless) {
    if (headless) return;
    SendSoundLibraryLinesToLog();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        _mixer = std::make_unique<Mixer>();
        OpenDevice();
        // The devices that were there all along are no change.
        SDL_FlushEvent(SDL_AUDIODEVICEADDED);
        Audio::DeviceChanged.Add(this, &AudioSystem::ReopenDevice);
        Application::PauseChanged.Add(this, [this](bool isPaused) { _mixer->SetPaused(isPaused); });
    }
    if (!_currentMixer) LogInfo("Playing without sound: {}", SDL_GetError());
}

AudioSystem::~AudioSystem() {
    Audio::DeviceChanged.Clear();
    Application::PauseChanged.RemoveAll(this);
    if (!_mixer) return;
    CloseDevice();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioSystem::OpenDevice() {
    const std::lock_guard lock(deviceMutex);
    if (Mix_OpenAudioDevice(Mixer::SampleRate, AUDIO_S16SYS, Mixer::Channels, BufferFrames, nullptr, 0) != 0) return;
    Mix_HookMusic(Feed, _mixer.get());
    _currentMixer = _mixer.get();
}

void AudioSystem::CloseDevice() {
    const std::lock_guard lock(deviceMutex);
    if (!std::exchange(_currentMixer, nullptr)) return;
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
}

void AudioSystem::ReopenDevice() {
    CloseDevice();
    OpenDevice();
}

std::vector<std::int16_t> AudioSystem::Decode(std::string_view file) {
    const std::lock_guard lock(deviceMutex);
    if (!_currentMixer) return {};
    const std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk(
        Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE), Mix_FreeChunk);
    if (!chunk) return {};
    const auto* samples = reinterpret_cast<const std::int16_t*>(chunk->abuf);
    return {samples, samples + chunk->alen / sizeof(std::int16_t)};
}

}  // namespace engine
