#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Button;
}

namespace app {

/// Keeps two fingers, or two quick taps, from setting off two buttons of a screen: a click on any of its buttons locks
/// them all, until a delay is over or the screen says so.
class MultiTouchHandler : public engine::Component {
public:
    void ActivateAllButtons();
    /// A time that is not above 0 leaves them locked until ActivateAllButtons.
    void DeactivateAllButtons(float reactivateAfterSeconds);

    // Whether or not the guard includes the back key.
    void ActivateBackButton();
    void DeactivateBackButton();

    /// It is locked with the others at once, but locks them only from the next enabling on.
    void AddButton(engine::Button* button);
    void RemoveButton(engine::Button* button);

    void OnButtonClicked() { DeactivateAllButtons(_reactivationDelay); }

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetLocked(bool isLocked);

    std::vector<Ref<engine::Button>> _buttons;
    /// The back key is locked along with the buttons.
    bool _includeBackButton = false;
    /// Seconds.
    float _reactivationDelay = -1;
    std::vector<Ref<engine::Button>> _listenedTo;

    DESCRIBE(MultiTouchHandler, (engine::Component), _buttons, _includeBackButton, _reactivationDelay,
             ActivateAllButtons, DeactivateAllButtons, ActivateBackButton, DeactivateBackButton)
};

}  // namespace app
