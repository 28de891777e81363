/*
 * Binds Choose to the button's click while the component is enabled; a click stores the mode first
 * and then tells the mode-choosing UI.
 */
#include "ui/menus/buttons/game_mode_button.h"

namespace ui {

void GameModeButton::OnEnable() {
    button = Owner().GetComponent<engine::Button>();
    button->onClick.Add(this, &GameModeButton::Choose);
}

void GameModeButton::OnDisable() {
    if (button) button->onClick.Remove(this, &GameModeButton::Choose);
}

void GameModeButton::Choose() {
    game::CoreGameModeController::Current->gameMode = gameMode;
    game::ChooseGameModeUIController::Current->OnGameModeChanged();
}

}  // namespace ui
