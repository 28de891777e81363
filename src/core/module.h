#pragma once

namespace core {

void RegisterClasses();
void AddStartupHooks();

}  // namespace core
