#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/base/math.h"

namespace engine {

struct EngineOptions {
    std::filesystem::path assetsPath;
    std::filesystem::path dataPath;
    Vec2i windowSize{1280, 720};
    bool fullscreen = false;
    /// No window and no sound; a frame is drawn only for a screenshot.
    bool headless = false;
    /// Every frame lasts 1/60 s and first waits for the work that the last one started, so that a run repeats exactly.
    bool virtualTime = false;
    std::optional<std::uint64_t> seed;
    std::optional<std::int64_t> unixTime;
};

/// The engine from start to stop; there is one at a time. Making it brings up every system with an empty scene, and
/// destroying it destroys every object and puts the systems back as they were.
class Engine {
public:
    static constexpr float VirtualFrameTime = 1.f / 60;

    /// Throws, with a message for the player, when it cannot start.
    explicit Engine(const EngineOptions& options);
    ~Engine();

    /// Runs the start-up hooks, loads the preloaded assets and the first scene, and gains focus. Throws LoadError.
    void Launch();
    /// One frame, or while paused only a look at the system's events. Throws LoadError for a broken scene.
    void RunFrame();
    /// Runs frames at the target rate until the game quits or is asked to stop.
    void Run();
    /// From here on Ctrl+C, a closed terminal and the end of the session quit the game as its window's close would,
    /// at the next frame. `input` is the descriptor that commands are read from, if any: a stop ends it, so that a
    /// reader waiting for the next command goes on to the quit.
    static void CatchStopSignals(int input = -1);
    static bool WasAskedToStop();
    /// Tells the game that it is closing, once, and gives the exit code.
    int Close();

private:
    struct Systems;

    std::unique_ptr<Systems> _systems;
};

}  // namespace engine
