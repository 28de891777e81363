#pragma once

namespace analytics {

void RegisterClasses();
void AddStartupHooks();

}  // namespace analytics
