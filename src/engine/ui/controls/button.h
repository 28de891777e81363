#pragma once

#include "engine/ui/controls/selectable.h"

namespace engine {

/// Calls its event when it is pressed and released. It is hit through the graphics on and below its object.
class Button : public Selectable, public IPointerClickHandler {
public:
    WiredEvent<> onClick;

    void OnPointerClick(const PointerEvent&) override {
        if (!IsInteractable()) return;
        SoundClick();
        onClick.Invoke();
    }

    DESCRIBE(Button, (Selectable), onClick)
};

}  // namespace engine
