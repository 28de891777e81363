/*
 * Locks a group of buttons, and the back key if it is included, as soon as one of them is clicked.
 * OnEnable unlocks the group and starts listening; a click then leads through DeactivateAllButtons
 * to SetLocked, and a timer or an explicit ActivateAllButtons lifts the lock.
 */
#include "app/input/multi_touch_handler.h"

#include "app/input/back_button_service.h"
#include "engine/ui/controls/button.h"

namespace app {

void MultiTouchHandler::OnEnable() {
    ActivateAllButtons();
    // This copy records which buttons got a handler, so that OnDisable removes it from exactly
    // those, even if AddButton or RemoveButton has changed _buttons since.
    _listenedTo = _buttons;
    for (engine::Button* button : _listenedTo) {
        if (button) button->onClick.Add(this, &MultiTouchHandler::OnButtonClicked);
    }
}

void MultiTouchHandler::OnDisable() {
    // The pause flag belongs to the shared service and would outlast this screen, leaving the back
    // key dead for others. The buttons can wait, since OnEnable unlocks them.
    if (_includeBackButton) ActivateBackButton();
    for (engine::Button* button : _listenedTo) {
        if (button) button->onClick.RemoveAll(this);
    }
    CancelInvoke();
}

void MultiTouchHandler::ActivateAllButtons() {
    // A timer left from an earlier lock would cut a later one short: locked for 2 s, unlocked by
    // hand after 1 and locked again at 1.5, the buttons would come free at 2.
    CancelInvoke();
    SetLocked(false);
}

void MultiTouchHandler::DeactivateAllButtons(float reactivateAfterSeconds) {
    // The click that closes a screen gets here after the closing, and nothing would lift that lock.
    if (!IsActiveAndEnabled()) return;
    SetLocked(true);
    if (reactivateAfterSeconds > 0) Invoke(&MultiTouchHandler::ActivateAllButtons, reactivateAfterSeconds);
}

void MultiTouchHandler::SetLocked(bool isLocked) {
    if (_includeBackButton) BackButtonService::TryToSetPaused(isLocked);
    for (engine::Button* button : _buttons) {
        if (button) button->SetInteractable(!isLocked);
    }
}

void MultiTouchHandler::ActivateBackButton() {
    BackButtonService::TryToSetPaused(false);
}

void MultiTouchHandler::DeactivateBackButton() {
    BackButtonService::TryToSetPaused(true);
}

void MultiTouchHandler::AddButton(engine::Button* button) {
    _buttons.push_back(button);
}

void MultiTouchHandler::RemoveButton(engine::Button* button) {
    const auto found = std::ranges::find(_buttons, button, &Ref<engine::Button>::Get);
    if (found != _buttons.end()) _buttons.erase(found);
}

}  // namespace app
