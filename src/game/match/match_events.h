#pragma once

#include "app/events/global_observer.h"
#include "game/match/game_state.h"

namespace game {

struct OnGameStateChangedEvent : app::Observable {
    gameState currentGameState = gameState::onEndMenu;
};

struct OnGameStartEvent : app::Observable {
    game::GameType GameType = game::GameType::Normal;
};

struct OnGameEndEvent : app::Observable {
    game::GameType GameType = game::GameType::Normal;
};

}  // namespace game
