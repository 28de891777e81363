#pragma once

namespace sdk {

void RegisterClasses();
void AddStartupHooks();

}  // namespace sdk
