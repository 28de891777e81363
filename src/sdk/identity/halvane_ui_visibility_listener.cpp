/*
 * Forwards the bridge's shown and hidden events to the scene's wired events while the component is
 * enabled, unless the match is in the one state chosen to be quiet. OnDisable() undoes exactly
 * what OnEnable() added.
 */
#include "sdk/identity/halvane_ui_visibility_listener.h"

#include "game/match/core_game_controller.h"
#include "sdk/identity/halvane_sdk_event_bridge.h"

namespace sdk {

void HalvaneUIVisibilityListener::OnEnable() {
    HalvaneSdkEventBridge::OnHalvaneUIVisibleCallbacks.Add(this, &HalvaneUIVisibilityListener::OnShown);
    HalvaneSdkEventBridge::OnHalvaneUIHiddenCallbacks.Add(this, &HalvaneUIVisibilityListener::OnHidden);
}

void HalvaneUIVisibilityListener::OnDisable() {
    HalvaneSdkEventBridge::OnHalvaneUIVisibleCallbacks.RemoveAll(this);
    HalvaneSdkEventBridge::OnHalvaneUIHiddenCallbacks.RemoveAll(this);
}

void HalvaneUIVisibilityListener::OnShown() {
    if (CanInvokeEvent()) _onHalvaneUIShownEvent.Invoke();
}

void HalvaneUIVisibilityListener::OnHidden() {
    if (CanInvokeEvent()) _onHalvaneUIHiddenEvent.Invoke();
}

bool HalvaneUIVisibilityListener::CanInvokeEvent() const {
    const auto& controller = game::CoreGameController::current;
    // Without a current controller there is no state to compare, so the event goes through
    // whatever `_gameState` holds.
    return !_dontInvokeOnState || !controller || controller->state() != _gameState;
}

}  // namespace sdk
