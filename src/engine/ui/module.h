#pragma once

namespace engine {

/// Lists the UI's components for scene files.
void RegisterUiClasses();

}  // namespace engine
