#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace engine {
class InputAction;
}

namespace app {

/// A screen or popup that the back key can close. Whatever implements it is a component or another engine::Object.
class IBackButtonAction {
public:
    virtual ~IBackButtonAction() = default;
    virtual void OnBackButtonPressed() = 0;
};

/// Gives each press of the back key to whatever registered last, and to nothing below it. Screens register when they
/// are shown and unregister when they go.
class BackButtonService : public engine::Component {
public:
    /// While set, presses are dropped. It is no count: the last writer wins.
    bool IsPaused = false;

    /// Null when the loaded scenes have none.
    static BackButtonService* Instance();

    // These do nothing when there is no service.
    static void TryToRegisterAction(IBackButtonAction* action, bool autoUnregister);
    static void TryToUnregisterAction(IBackButtonAction* action);
    static void TryToSetPaused(bool isPaused);

    /// With `autoUnregister` a press also removes the registration, unless it is the only one.
    void RegisterAction(IBackButtonAction* action, bool autoUnregister);
    /// Removes that action's oldest registration; false when it has none.
    bool UnregisterAction(IBackButtonAction* action);
    void UnregisterLastAction();

    void BackButtonPressed();
    /// Delivers a press even while paused.
    void NotifyListeners();

private:
    struct BackButtonBehaviour {
        Ref<IBackButtonAction> action;
        bool autoUnregister;
    };

    void Start() override;
    void OnDestroy() override;

    static inline Ref<BackButtonService> _instance;

    /// Oldest first.
    std::vector<std::shared_ptr<BackButtonBehaviour>> _actionRegistry;
    Ref<engine::InputAction> _backAction;

    DESCRIBE(BackButtonService, (engine::Component), BackButtonPressed)
};

/// Lets the back key switch its object off.
class OnActiveBackButtonBehaviour : public engine::Component, public IBackButtonAction {
public:
    void OnBackButtonPressed() override { Owner().SetActive(false); }

private:
    void OnEnable() override { BackButtonService::TryToRegisterAction(this, true); }
    void OnDisable() override { BackButtonService::TryToUnregisterAction(this); }

    DESCRIBE(OnActiveBackButtonBehaviour, (engine::Component))
};

}  // namespace app
