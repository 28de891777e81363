#pragma once

namespace devtools {

void RegisterClasses();
/// Makes the developer menu after the first scene, in the builds that have one.
void AddStartupHooks();

}  // namespace devtools
