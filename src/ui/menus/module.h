#pragma once

namespace ui {

void RegisterMenuClasses();

}  // namespace ui
