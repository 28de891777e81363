#pragma once

namespace ui {

void RegisterLocalizationClasses();

}  // namespace ui
