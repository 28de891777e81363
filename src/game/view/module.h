#pragma once

namespace game {

void RegisterViewClasses();

}  // namespace game
