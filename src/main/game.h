#pragma once

#include <array>
#include <memory>

#include "backend/local_backend.h"
#include "engine/base/event.h"
#include "engine/engine.h"
#include "main/command_line.h"

namespace platform {
class AndroidHost;
}

namespace wrigglehall {

/// The whole program put together: the engine, the stand-ins around it and the game's folders on top.
class Game {
public:
    /// Ready to launch. Throws, with a message for the player, when it cannot start.
    explicit Game(const Options& options);
    ~Game();

    engine::Engine& Engine() { return _engine; }
    platform::AndroidHost& Android() { return *_android; }
    backend::LocalBackend& Backend() { return *_backend; }

private:
    // The stand-ins start after the engine but also stop after it, since the game's objects call them to the last.
    std::unique_ptr<platform::AndroidHost> _android;
    std::unique_ptr<backend::LocalBackend> _backend;
    engine::Engine _engine;
    std::array<engine::ListenerId, 2> _trayListeners{};
};

}  // namespace wrigglehall
