#pragma once

namespace ui::menu_classes {

// RegisterMenuClasses() is spread over these so that no one file takes long to compile.
void RegisterButtons();
void RegisterBannersAndDisplays();
void RegisterLiveEventScreens();

}  // namespace ui::menu_classes
