#pragma once

namespace game {

void RegisterBossClasses();

}  // namespace game
