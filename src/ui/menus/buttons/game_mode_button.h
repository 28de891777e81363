/*
 * Declares a button that carries the game mode it selects, and a component that offers its
 * countdown text through a static reference.
 */
#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "game/match/game_modes.h"

namespace ui {

/// Makes the button on its object choose a game mode.
class GameModeButton : public engine::Component {
    void OnEnable() override;
    void OnDisable() override;

    void Choose();

    // Not described, because OnEnable looks it up anew each time.
    Ref<engine::Button> button;
    game::GameMode gameMode = game::GameMode::VSAI;

    DESCRIBE(GameModeButton, (engine::Component), gameMode)
};

class GameModeUIController : public engine::Component {
public:
    // Empty until an instance awakes; the last one to awake replaces any earlier one.
    static inline Ref<GameModeUIController> current;

    Ref<engine::Text> countdownTimer;

private:
    void Awake() override { current = this; }

    DESCRIBE(GameModeUIController, (engine::Component), countdownTimer)
};

}  // namespace ui
