#pragma once

namespace game {

void RegisterClasses();

}  // namespace game
