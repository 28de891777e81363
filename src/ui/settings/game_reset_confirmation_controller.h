#pragma once

#include "engine/base/event.h"

namespace ui {

class GameResetConfirmationController {
public:
    static inline engine::Event<> OnGameFinishedResetting;
};

}  // namespace ui
