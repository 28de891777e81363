#pragma once

namespace devtools {

/// Lists the game's methods that the developer menu's items may name, by class and method name.
void RegisterMenuMethods();

}  // namespace devtools
