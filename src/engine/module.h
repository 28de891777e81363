#pragma once

namespace engine {

/// Lets scene files name the engine's own components. The engine calls it when it starts.
void RegisterClasses();

}  // namespace engine
