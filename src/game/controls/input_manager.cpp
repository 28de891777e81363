/*
 * Switches between the menus' and the match's input actions as the game state changes, and tells
 * whether an alert keeps the pad from the game.
 */
#include "game/controls/input_manager.h"

#include "engine/ui/alert/alert.h"
#include "game/match/match_events.h"

namespace game {

bool InputManager::allowControllerInputOverride() const {
    return !engine::Alert::IsShowing();
}

void InputManager::OnEnable() {
    app::GlobalObserver::AddObserver<OnGameStateChangedEvent>(this, &InputManager::OnGameStateChanged);
}

void InputManager::OnDisable() {
    app::GlobalObserver::RemoveObserver<OnGameStateChangedEvent>(this, &InputManager::OnGameStateChanged);
}

void InputManager::Start() {
    // No state change may have been reported yet, so the menus' map is chosen outright.
    engine::InputActions::SwitchMap(InputActionMapConstants::MainMenu);
}

void InputManager::OnGameStateChanged(const OnGameStateChangedEvent& event) {
    // Each state other than inGame gets the menus' map.
    const bool isPlaying = event.currentGameState == gameState::inGame;
    engine::InputActions::SwitchMap(isPlaying ? InputActionMapConstants::InGame : InputActionMapConstants::MainMenu);
}

}  // namespace game
