#pragma once

#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"

namespace game {
enum class gameState;
}

namespace sdk {

/// Turns the showing and hiding of the SDK's UI into events that a scene can wire.
class HalvaneUIVisibilityListener : public engine::Component {
private:
    void OnEnable() override;
    void OnDisable() override;

    void OnShown();
    void OnHidden();
    bool CanInvokeEvent() const;

    /// Keeps both events quiet while the game is in `_gameState`.
    bool _dontInvokeOnState = true;
    game::gameState _gameState{};
    engine::WiredEvent<> _onHalvaneUIShownEvent;
    engine::WiredEvent<> _onHalvaneUIHiddenEvent;

    DESCRIBE(HalvaneUIVisibilityListener, (Component), _dontInvokeOnState, _gameState, _onHalvaneUIShownEvent,
             _onHalvaneUIHiddenEvent)
};

}  // namespace sdk
