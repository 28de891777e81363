#pragma once

namespace game {

void RegisterNameClasses();

}  // namespace game
