#pragma once

namespace game {

void RegisterHudClasses();

}  // namespace game
