#pragma once

namespace game {

/// Registers the component QuitAlert, which answers the back key in the main menu by asking whether to quit. It is a
/// popup of the menus, so its class stays out of the match's headers.
void RegisterQuitAlert();

}  // namespace game
