/*
 * Gives a benchmark a throwaway engine: the constructor starts it on a temporary folder, and the
 * destructor closes it and deletes that folder.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>

#include <SDL2/SDL.h>

#include "engine/assets/resources.h"
#include "engine/base/digest.h"
#include "engine/engine.h"

namespace bench {

/// An engine with an empty scene that draws every frame, unseen unless SDL_VIDEODRIVER says otherwise.
class Stage {
public:
    explicit Stage(Vec2i screenSize) {
        // The last argument, 0, keeps a value that is already set. Both variables must be in place
        // before the engine starts SDL, hence the optional filled in the body.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        _engine.emplace(engine::EngineOptions{.assetsPath = engine::Resources::FindShipped(),
                                              .dataPath = _folder,
                                              .windowSize = screenSize,
                                              .virtualTime = true,
                                              .seed = 1});
    }
    ~Stage() {
        // Members are destroyed only after this body, so without the reset the folder would go
        // while the engine still ran.
        _engine.reset();
        std::filesystem::remove_all(_folder);
    }
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    void RunFrame() { _engine->RunFrame(); }
    // Goes by the GL context current on the calling thread, so it needs a live stage but no
    // reference to one.
    static SDL_Renderer* SdlRenderer() { return SDL_GetRenderer(SDL_GL_GetCurrentWindow()); }

private:
    std::filesystem::path _folder = std::filesystem::temp_directory_path() / ("wrigglehall-bench-" + engine::NewGuid());
    std::optional<engine::Engine> _engine;
};

}  // namespace bench
