#include "main/game.h"

#include "main/wiring.h"
#include "platform/android_host.h"

namespace wrigglehall {

Game::Game(const Options& options) : _engine(options.engine) {
    _android = std::make_unique<platform::AndroidHost>();
    _backend = std::make_unique<backend::LocalBackend>(options.backend.value_or(""), options.engine.assetsPath,
                                                      options.engine.seed);
    RegisterClasses();
    AddStartupHooks();
}

Game::~Game() = default;

}  // namespace wrigglehall
