#pragma once

#include "engine/scene/component.h"
#include "game/match/match_events.h"

namespace game {

/// Holds the state of the app.
class CoreGameController : public engine::Component {
public:
    static inline Ref<CoreGameController> current;

    gameState state() const { return _state; }
    void SetState(gameState state) {
        if (std::exchange(_state, state) == state) return;
        app::GlobalObserver::NotifyObservers(OnGameStateChangedEvent{.currentGameState = state});
    }

private:
    void Awake() override { current = this; }

    gameState _state = gameState::inGame;
};

}  // namespace game
