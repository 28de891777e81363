#include "devtools/cheats/new_cheat_manager.h"

#include "game/match/core_game_controller.h"
#include "game/snake/player_snake_controller.h"

namespace devtools {

void NewCheatManager::SetInvincible(bool on) {
    if (Current) Current->_isInvincible = on;
}

void NewCheatManager::SetSpectatorMode(bool on) {
    if (Current) Current->_isInSpectatorMode = on;
}

void NewCheatManager::SetHiddenUI(bool hidden) {
    if (Current) Current->_isUIVisible = !hidden;
}

void AutoControlCheats::SetAiProfileForPlayer(AiProfileId profileId) {
    using game::CoreGameController;
    if (!CoreGameController::IsInState(game::gameState::inGame) || !CoreGameController::current) return;
    if (game::PlayerSnakeController* player = CoreGameController::current->player) {
        player->SetAIProfile(static_cast<int>(profileId));
    }
}

}  // namespace devtools
