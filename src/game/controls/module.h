#pragma once

namespace game {

void RegisterControlClasses();

}  // namespace game
