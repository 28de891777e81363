/*
 * Stores developer switches on the current manager and can hand the player's snake to an AI
 * profile. The setters only change a flag for others to read; the hidden interface is also acted
 * on here, when a match start is announced.
 */
#include "devtools/cheats/new_cheat_manager.h"

#include "app/events/global_observer.h"
#include "game/match/core_game_controller.h"
#include "game/match/match_events.h"
#include "game/names/player_name_text_controller.h"
#include "game/snake/player_snake_controller.h"
#include "game/view/camera_controller.h"

namespace devtools {

void NewCheatManager::OnEnable() {
    KomponentSingleton::OnEnable();
    app::GlobalObserver::AddObserver<game::OnGameStartEvent>(this, &NewCheatManager::OnGameStart);
}

void NewCheatManager::OnDisable() {
    KomponentSingleton::OnDisable();
    app::GlobalObserver::RemoveObserver<game::OnGameStartEvent>(this, &NewCheatManager::OnGameStart);
}

/// A hidden interface hides the snakes' names as well, whatever the player chose: the match has just shown them as
/// the settings say.
void NewCheatManager::OnGameStart(const game::OnGameStartEvent& /*event*/) {
    const game::CoreGameController* match = game::CoreGameController::current;
    // Only the manager in charge acts, and a start without a match or a player is ignored.
    if (_isUIVisible || Current != this || !match || !match->player) return;
    match->player->PlayerNameText->Owner().SetActive(false);
    game::cameraController::current->HideSnakeNames();
}

void NewCheatManager::SetInvincible(bool on) {
    if (Current) Current->_isInvincible = on;
}

void NewCheatManager::SetSpectatorMode(bool on) {
    if (Current) Current->_isInSpectatorMode = on;
}

void NewCheatManager::SetHiddenUI(bool hidden) {
    // The snakes' names follow at the next match start, not at once.
    if (Current) Current->_isUIVisible = !hidden;
}

void AutoControlCheats::SetAiProfileForPlayer(AiProfileId profileId) {
    using game::CoreGameController;
    if (!CoreGameController::IsInState(game::gameState::inGame) || !CoreGameController::current) return;
    if (game::PlayerSnakeController* player = CoreGameController::current->player) {
        // The numbers of AiProfileId are passed on unchanged, None as -1, so renumbering the enum
        // changes which profile is chosen.
        player->SetAIProfile(static_cast<int>(profileId));
    }
}

}  // namespace devtools
