#pragma once

#include "app/events/global_observer.h"

namespace ui {

/// The player has left the results screen other than by a revive, and the statistics are closed.
struct OnGameSessionEndEvent : app::Observable {};

}  // namespace ui
