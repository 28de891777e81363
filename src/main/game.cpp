#include "main/game.h"

#include "main/wiring.h"

namespace wrigglehall {

Game::Game(const Options& options) : _engine(options.engine) {
    RegisterClasses();
    AddStartupHooks();
}

Game::~Game() = default;

}  // namespace wrigglehall
