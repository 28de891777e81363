#pragma once

namespace leaderboards {

void RegisterClasses();

}  // namespace leaderboards
