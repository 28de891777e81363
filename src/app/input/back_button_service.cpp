/*
 * Hands each press of the back key to the newest registration whose object still exists. Screens
 * go through the static functions, which find the service and forward to it, so they need no
 * reference of their own. Start ties the input action "Back" to BackButtonPressed, which drops the
 * press while paused and otherwise calls NotifyListeners.
 */
#include "app/input/back_button_service.h"

#include "engine/input/input_actions.h"
#include "engine/scene/scene.h"
#include "game/controls/input_manager.h"

namespace app {

BackButtonService* BackButtonService::Instance() {
    // A service once found is kept. While there is none, each call searches the scenes again, so
    // one that is loaded later is still picked up.
    if (!_instance) _instance = engine::Scenes::FindComponent<BackButtonService>();
    return _instance;
}

void BackButtonService::TryToRegisterAction(IBackButtonAction* action, bool autoUnregister) {
    if (BackButtonService* service = Instance()) service->RegisterAction(action, autoUnregister);
}

void BackButtonService::TryToUnregisterAction(IBackButtonAction* action) {
    // Registering has found the service. No search here, since this is called while scenes are torn down.
    if (_instance) _instance->UnregisterAction(action);
}

void BackButtonService::TryToSetPaused(bool isPaused) {
    if (BackButtonService* service = Instance()) service->IsPaused = isPaused;
}

void BackButtonService::Start() {
    if (!_instance) _instance = this;
    if (const auto& input = game::InputManager::Current) _backAction = input->GetAction("Back");
    if (_backAction) _backAction->performed.Add(this, [this](const engine::InputAction&) { BackButtonPressed(); });
}

void BackButtonService::OnDestroy() {
    if (_backAction) _backAction->performed.RemoveAll(this);
}

void BackButtonService::RegisterAction(IBackButtonAction* action, bool autoUnregister) {
    _actionRegistry.push_back(std::make_shared<BackButtonBehaviour>(BackButtonBehaviour{action, autoUnregister}));
}

bool BackButtonService::UnregisterAction(IBackButtonAction* action) {
    // With A, B, A registered, unregistering A leaves B, A, so A still gets the next press.
    const auto oldest =
        std::ranges::find(_actionRegistry, action, [](const auto& entry) { return entry->action.Get(); });
    if (oldest == _actionRegistry.end()) return false;
    _actionRegistry.erase(oldest);
    return true;
}

void BackButtonService::UnregisterLastAction() {
    if (!_actionRegistry.empty()) _actionRegistry.pop_back();
}

void BackButtonService::BackButtonPressed() {
    if (!IsPaused) NotifyListeners();
}

void BackButtonService::NotifyListeners() {
    // Entries whose object has gone are dropped first, because the newest one is called through
    // its reference just below.
    std::erase_if(_actionRegistry, [](const auto& entry) { return !entry->action; });
    if (_actionRegistry.empty()) return;

    // The shared pointer keeps the entry alive during the call. The action may change the registry
    // meanwhile: OnActiveBackButtonBehaviour switches its object off, and its OnDisable
    // unregisters it.
    const std::shared_ptr<BackButtonBehaviour> newest = _actionRegistry.back();
    newest->action->OnBackButtonPressed();
    // The entry is erased by identity, not popped, since the action may have registered a newer
    // one on top. If it has already unregistered itself, nothing matches and the rest stay.
    if (newest->autoUnregister && _actionRegistry.size() > 1) std::erase(_actionRegistry, newest);
}

}  // namespace app
