#pragma once

#include "app/input/back_button_service.h"
#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "player/settings/game_settings.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

/// The screen on which the player picks a steering scheme. The pick is stored only on OK; either way out leads to the
/// main menu.
class ControlModeController : public engine::Component, public app::IBackButtonAction {
public:
    /// Highlights the stored scheme.
    void Initialize();
    player::MovementControlType controlMode() const { return _controlType; }
    /// Highlights its button, if it has one, and no other.
    void SetControlMode(player::MovementControlType type);

    void OnJoystickSelect() { Select(player::MovementControlType::FixedJoystick); }
    void OnArrowSelect() { Select(player::MovementControlType::Arrow); }
    void OnClassicSelect() { Select(player::MovementControlType::TouchFollow); }
    void OnControlModeChoose();
    void OnBackButtonPressed() override { HideControlModes(); }

    void ShowControlModes();
    /// Ends in CloseControlMode.
    void HideControlModes();
    void CloseControlMode();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void Select(player::MovementControlType type);
    void ResetScreen();
    Routine AnimateIn();
    Routine AnimateOut();

    Ref<engine::CanvasGroup> JoystickChosen, ArrowChosen, ClassicChosen;
    Ref<engine::Image> JoystickBG, ArrowBG, ClassicBG;
    Ref<engine::SceneObject> JoystickCorner, ArrowCorner, ClassicCorner;
    Ref<engine::SceneObject> backgroundImage;
    Ref<engine::CanvasGroup> titleTextCanvasGroup;
    Ref<engine::CanvasGroup> handednessCanvasGroup;
    Ref<engine::CanvasGroup> controlPanelCanvasGroup;
    Ref<engine::CanvasGroup> okButtonCanvasGroup;
    Ref<engine::Button> OKButton;

    player::MovementControlType _controlType = player::MovementControlType::FixedJoystick;
    bool hasStarted = false;
    engine::RoutineHandle _closing;

    DESCRIBE(ControlModeController, (engine::Component), JoystickChosen, ArrowChosen, ClassicChosen, JoystickBG,
             ArrowBG, ClassicBG, JoystickCorner, ArrowCorner, ClassicCorner, backgroundImage, titleTextCanvasGroup,
             handednessCanvasGroup, controlPanelCanvasGroup, okButtonCanvasGroup, OKButton, OnJoystickSelect,
             OnArrowSelect, OnClassicSelect, OnControlModeChoose, OnBackButtonPressed)
};

/// Lets an animation clip call whatever the scene has wired to it.
class ControlModeAnimationHelper : public engine::Component {
public:
    engine::WiredEvent<> animationEvent;

    void InvokeAnimationEvent() { animationEvent.Invoke(); }

    DESCRIBE(ControlModeAnimationHelper, (engine::Component), animationEvent, InvokeAnimationEvent)
};

}  // namespace game
