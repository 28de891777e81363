#pragma once

#include "engine/base/color.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

class CoreGameController;

/// A self-contained joystick and boost button for a display of 800 x 450 units, which the shipped scenes do not use.
/// Its object is the knob, and every touch on its half of the screen steers from where that touch began.
class touchjoystick : public engine::Component {
    void Update() override;
    void Steer(const engine::Touch& touch, CoreGameController& match);
    void Boost(const engine::Touch& touch, CoreGameController& match);

    bool onLeft = true;
    Ref<engine::RectTransform> ejectButton;
    Ref<engine::RectTransform> mainUI;
    Ref<engine::Image> ejectButtonImage;
    Color buttonActive;
    Color buttonPassive;
    Color buttonPressed;

    DESCRIBE(touchjoystick, (engine::Component), onLeft, ejectButton, mainUI, ejectButtonImage, buttonActive,
             buttonPassive, buttonPressed)
};

}  // namespace game
