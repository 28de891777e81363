#pragma once

#include <vector>

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"

namespace ui {

/// A graphic of a button, and the two colours that it is tinted with.
class ButtonControllerTargetData {
public:
    explicit ButtonControllerTargetData(engine::Graphic& graphic);

    void SetToNormalState() const;
    void SetToPressedState() const;

private:
    Ref<engine::Graphic> _graphic;
    Color _normalColor;
    Color _pressedColor;
};

struct ButtonStateSprite {
    engine::SpritePtr Normal;
    engine::SpritePtr Pressed;

    DESCRIBE(ButtonStateSprite, (), Normal, Pressed)
};

/// Makes a button swell while it is pressed, or on a low-end device fade a little. The button's own transition should
/// be None.
class ButtonController : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::IPointerUpHandler,
                         public engine::IPointerEnterHandler,
                         public engine::IPointerExitHandler {
public:
    /// What is tinted.
    std::vector<Ref<engine::Image>> Targets;
    std::vector<Ref<engine::Text>> TargetTexts;
    Ref<engine::Button> Button;
    /// What is scaled.
    Ref<engine::SceneObject> ButtonTransform;
    bool IsFingerInButton = false;
    bool UseColorTintForStrongDevice = false;
    float scale = 1.2f;
    bool StayPressedOnPointerExit = false;

    /// To that scale and back, each way in `duration`.
    void BounceOnce(float bounceScale, float duration);
    Vec2 GetInitialScale() const { return initialScale == Vec2(0) ? Vec2(1) : initialScale; }
    bool IsStayPressedOnPointerExit() const { return StayPressedOnPointerExit; }
    void SetStayPressedOnPointerExit(bool stay) { StayPressedOnPointerExit = stay; }

    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override { ResetToInitialScale(); }
    void OnDisable() override { ResetToInitialScale(); }

    void ResetToInitialScale();

private:
    void SetPressed(bool isPressed);

    Vec2 initialScale{0};
    /// It does not look pressed.
    bool isInNormalState = true;
    std::vector<ButtonControllerTargetData> _targetData;

    DESCRIBE(ButtonController, (engine::Component), Targets, TargetTexts, Button, ButtonTransform,
             UseColorTintForStrongDevice, scale, StayPressedOnPointerExit)
};

/// A button that keeps bouncing to be noticed, and holds still while it is pressed.
class BouncingButtonController : public ButtonController {
public:
    void EnableAnimation();
    void DisableAnimation();
    void StartContinuousBounce();
    void StopContinuousBounce();

    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RestartBounceSoon();

    bool isAnimationEnabled = true;

    DESCRIBE(BouncingButtonController, (ButtonController), isAnimationEnabled)
};

}  // namespace ui
