#pragma once

#include "engine/engine.h"
#include "main/command_line.h"

namespace wrigglehall {

/// The whole program put together: the engine, the stand-ins around it and the game's folders on top.
class Game {
public:
    /// Ready to launch. Throws, with a message for the player, when it cannot start.
    explicit Game(const Options& options);
    ~Game();

    engine::Engine& Engine() { return _engine; }

private:
    engine::Engine _engine;
};

}  // namespace wrigglehall
