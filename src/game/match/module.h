#pragma once

namespace game {

/// The match controller, the board, the snakes' own parts, pellets, pools and boosts.
void RegisterMatchClasses();

}  // namespace game
