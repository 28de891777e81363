#pragma once

#include "app/events/global_observer.h"
#include "game/match/game_state.h"

namespace game {

struct OnGameStateChangedEvent : app::Observable {
    gameState currentGameState = gameState::onEndMenu;
};

struct OnGameTypeChangedEvent : app::Observable {};

/// Before anything of the new game is set up.
struct OnGameWillStartEvent : app::Observable {
    game::GameType GameType = game::GameType::Normal;
};

/// The player's snake has spawned.
struct OnGameStartEvent : app::Observable {
    game::GameType GameType = game::GameType::Normal;
};

/// The player's snake has died.
struct OnGameEndEvent : app::Observable {
    game::GameType GameType = game::GameType::Normal;
};

/// The player has left the results screen other than by a revive, and the statistics are closed.
struct OnGameSessionEndEvent : app::Observable {};

}  // namespace game
