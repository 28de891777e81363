/*
 * Connects the app's state with the controller of the running game mode and colours the mode
 * buttons. CoreGameModeController picks a mode controller when a game starts or ends, and passes
 * the start and end on to it as the state changes. The base controller's hooks only write to the
 * log, and it asks for no power-ups.
 */
#include "game/match/game_modes.h"

#include "app/context/log.h"
#include "engine/ui/graphics/graphic.h"
#include "game/match/core_game_controller.h"

namespace game {
namespace {

constexpr Color SelectedModeColor{1, 0, 0, 1};

void Trace(std::string_view line) {
    app::Log::Verbose("GameMode", line);
}

}  // namespace

void BaseGameModeController::SetupUI(RestartType) {
    Trace("BaseGameModeController: UpdateUI");
}

void BaseGameModeController::SpawnPowerUps() {
    Trace("BaseGameModeController: SpawnPowerUps");
}

bool BaseGameModeController::ShouldSpawnPowerUps() {
    Trace("BaseGameModeController: ShouldSpawnPowerUps");
    return false;
}

void BaseGameModeController::OnGameDidStart() {
    Trace("BaseGameModeController: OnGameDidStart");
}

void BaseGameModeController::OnGameEnded() {
    Trace("BaseGameModeController: OnGameEnded");
}

void CoreGameModeController::OnGameModeChanged(RestartType restartType) {
    // The endless controller is chosen whatever gameMode says.
    gameModeController = endlessGameModeController;
    gameModeController->SetupUI(restartType);
}

void CoreGameModeController::OnGameStarted(RestartType restartType) {
    // A game continued from its last length keeps its mode controller, and SetupUI is not run
    // again.
    if (restartType != RestartType::fromLastLength) OnGameModeChanged(restartType);
}

void CoreGameModeController::OnGameEnded() {
    // The outgoing controller hears of the end before the mode is reset; before the first game
    // there may be none.
    if (gameModeController) gameModeController->OnGameEnded();
    gameMode = GameMode::VSAI;
    OnGameModeChanged(RestartType::normal);
}

void CoreGameModeController::onStateChanged() {
    const gameState state = CoreGameController::current->state();
    // SetState also calls this when the state has not changed, so setting inGame twice calls
    // OnGameDidStart twice.
    if (state == gameState::inGame && gameModeController) gameModeController->OnGameDidStart();
    if (state == gameState::onEndMenu) OnGameEnded();
}

void ChooseGameModeUIController::OnGameModeChanged() {
    const CoreGameModeController* modes = CoreGameModeController::Current;
    // The buttons must stand in the order of the GameMode values, because the value serves as
    // index. Without a mode controller, the VSAI button is marked.
    const auto selected = static_cast<std::size_t>(modes ? modes->gameMode : GameMode::VSAI);
    for (std::size_t i = 0; i < gameModeButtons.size(); ++i) {
        gameModeButtons[i]->color = i == selected ? SelectedModeColor : Color::White;
    }
}

}  // namespace game
