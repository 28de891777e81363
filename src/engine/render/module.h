#pragma once

namespace engine {

/// Lists the cameras and renderers for scene files.
void RegisterRenderClasses();

}  // namespace engine
