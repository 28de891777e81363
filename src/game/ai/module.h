#pragma once

namespace game {

/// The computer's snakes and their spawning.
void RegisterAIClasses();

}  // namespace game
