#pragma once

namespace ui {

void RegisterSettingsClasses();

}  // namespace ui
