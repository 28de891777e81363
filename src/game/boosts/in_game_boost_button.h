#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "player/settings/game_settings.h"

namespace engine {
class Graphic;
class RectTransform;
}  // namespace engine

namespace game {

/// The look and the place of the button that holds the speed burst. The controls read the touches.
class InGameBoostButton : public engine::Component {
public:
    enum class ButtonState { Active, Passive, Pressed };

    /// Where it can be touched, in the units of the controls display from its bottom left. Known once it is placed.
    engine::Rect2 RectOffset;

    void SetState(ButtonState state);
    /// Bottom left for a right-handed player, else bottom right on a display of that width.
    void SetPosition(player::ControlsPosition position, float referenceScreenWidth);

private:
    void OnEnable() override;

    Ref<engine::RectTransform> _boostRectTransform;
    Ref<engine::Graphic> _boostImage;
    Color _buttonActive;
    Color _buttonPassive;
    Color _buttonPressed;
    ButtonState _currentState = ButtonState::Active;

    DESCRIBE(InGameBoostButton, (engine::Component), _boostRectTransform, _boostImage, _buttonActive, _buttonPassive,
             _buttonPressed)
};

}  // namespace game
