#pragma once

#include "core/runtime/asset_singleton.h"

namespace core {

/// Loads scenes by build index beside those that are there. It works with or without its asset.
class SceneLord final : public AssetSingleton<SceneLord> {
public:
    static void AppQuit();
    static void AddScene(int index);
    static void AddSceneBuildOnly(int index) { AddScene(index); }

    // One of these runs at a time; a request during another is dropped with a warning.
    /// Makes the scene active when it has arrived.
    static void AddActiveScene(int index) { LoadAndActivate(index, false); }
    /// The same, and unloads the scene that was active.
    static void LoadScene(int index) { LoadAndActivate(index, true); }

private:
    static void LoadAndActivate(int index, bool unloadPrevious);

    /// The build index on its way, or -1.
    static inline int s_CurrentLoadAsync = -1;

    DESCRIBE(SceneLord, (AssetSingleton))
};

}  // namespace core
