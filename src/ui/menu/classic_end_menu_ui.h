#pragma once

#include "engine/base/event.h"

namespace ui {

/// The classic main menu.
class ClassicEndMenuUI {
public:
    /// The player asked for the cloud save.
    static inline engine::Event<> OnStartSyncing;
};

}  // namespace ui
