#pragma once

#include "engine/ui/graphics/image.h"

namespace ui {

/// Gives the Image beside it one sprite for on and another for off.
class TogglableImage : public engine::Component {
public:
    void UpdateImage(bool isOn) const {
        Ref(Owner().GetComponent<engine::Image>())->SetSprite(isOn ? SpriteImageOnState : SpriteImageOffState);
    }

private:
    engine::SpritePtr SpriteImageOnState;
    engine::SpritePtr SpriteImageOffState;

    DESCRIBE(TogglableImage, (Component), SpriteImageOnState, SpriteImageOffState)
};

/// Makes the Image beside it a black shade, of one strength for on and another for off.
class ToggleableTransparencyImage : public engine::Component {
public:
    void UpdateImage(bool isOn) const {
        SetImageTransparency(isOn ? _spriteTransparencyOnState : _spriteTransparencyOffState);
    }
    void SetImageTransparency(float alpha) const {
        Ref(Owner().GetComponent<engine::Image>())->color = {0, 0, 0, alpha};
    }

private:
    float _spriteTransparencyOnState = 0;
    float _spriteTransparencyOffState = 0;

    DESCRIBE(ToggleableTransparencyImage, (Component), _spriteTransparencyOnState, _spriteTransparencyOffState)
};

}  // namespace ui
