#pragma once

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/assets/resources.h"
#include "main/game.h"
#include "main/script_driver.h"

namespace fuzz {

/// A fresh folder inside the one that tools/fuzz clears afterwards.
inline std::filesystem::path NewFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "wrigglehall-XXXXXX";
    return mkdtemp(pattern.data());
}

/// The whole game at its first menu, without a back end, with its stand-ins for Android. It is closed as the process
/// ends.
inline wrigglehall::Game& RunningGameWithHost() {
    static wrigglehall::Game& game = *[] {
        auto* started = new wrigglehall::Game({.engine = {.assetsPath = engine::Resources::FindShipped(),
                                                          .dataPath = NewFolder(),
                                                          .headless = true,
                                                          .virtualTime = true,
                                                          .seed = 1},
                                               .backend = "off"});
        started->Engine().Launch();
        std::ostringstream unused;
        wrigglehall::ScriptDriver(started->Engine(), unused).RunCommand("until state onEndMenu");
        std::atexit([] { delete &game; });
        return started;
    }();
    return game;
}

inline engine::Engine& RunningGame() {
    return RunningGameWithHost().Engine();
}

}  // namespace fuzz
