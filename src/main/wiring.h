#pragma once

namespace wrigglehall {

/// Lets scene files name the classes of every folder.
void RegisterClasses();
/// Hands every folder's start-up hooks to the running engine.
void AddStartupHooks();

}  // namespace wrigglehall
