#pragma once

namespace player {

void RegisterClasses();

}  // namespace player
