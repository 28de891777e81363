#pragma once

#include "app/input/multi_touch_handler.h"
#include "engine/scene/component.h"

namespace ui {

/// Lets buttons that are made while the game runs, such as those of the banners, join the main menu's guard against
/// double taps.
class InteratableItemsManager : public engine::Component {
public:
    static inline Ref<InteratableItemsManager> current;

    void AddButton(engine::Button* button) { _handler->AddButton(button); }
    void RemoveButton(engine::Button* button) {
        if (_handler) _handler->RemoveButton(button);
    }
    void DeactivateAllButtons(float reactivateAfterSeconds) { _handler->DeactivateAllButtons(reactivateAfterSeconds); }
    /// From the next frame on.
    void ActivateAllButtons() {
        Invoke([this] { _handler->ActivateAllButtons(); }, 0);
    }

private:
    void Awake() override { current = this; }

    Ref<app::MultiTouchHandler> _handler;

    DESCRIBE(InteratableItemsManager, (engine::Component), _handler)
};

}  // namespace ui
