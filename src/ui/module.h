#pragma once

namespace ui {

void RegisterClasses();
/// Forgets what an earlier launch in this process left behind.
void AddStartupHooks();

// One for each subfolder, in its own module.cpp.
void RegisterShellClasses();
void RegisterWidgetClasses();

}  // namespace ui
