#pragma once

namespace app {

void RegisterClasses();
void AddStartupHooks();

/// Forgets whom an earlier engine in this process had logged in, and its features. A launch begins with it.
void ResetStatics();

}  // namespace app
