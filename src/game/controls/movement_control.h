#pragma once

#include "engine/input/input.h"
#include "engine/scene/component.h"

namespace engine {
class InputAction;
class RectTransform;
}  // namespace engine

namespace game {

class CoreGameController;
class InGameBoostButton;

/// From screen pixels to the units of the match's display.
struct ScreenScaleReference {
    /// The display's size in its own units.
    float ReferenceWidth = 800;
    float ReferenceHeight = 450;
    /// The screen's size in pixels.
    Vec2 Original{800, 450};

    Vec2 Scale() const { return Vec2(ReferenceWidth, ReferenceHeight) / Original; }
};

/// What the steering schemes need to know of the display that they are part of.
struct InGameInputUiElements {
    static inline Ref<engine::SceneObject> SwapControlsButtonObject;
    static inline game::ScreenScaleReference ScreenScaleReference;
};

/// The base of the steering schemes, of which one is active at a time. It claims one finger for steering and one for
/// the boost button, and adds the keys and the pad, so that any way of steering goes with any way of boosting.
class MovementControl : public engine::Component {
public:
    /// Before the snakes move, so that a touch steers in its own frame.
    static constexpr int ExecutionOrder = -50;

    void ToggleBoost(bool isBoosting) const;
    bool ShouldBoostByTouch() const { return isBoostingByTouch && shouldEnableEjectMassButton; }
    void SetIsBoostingOverride(bool isBoosting) { isBoostingOverride = isBoosting; }
    void SetShouldEnableEjectMassButton(bool isEnabled) { shouldEnableEjectMassButton = isEnabled; }

protected:
    // A class that overrides one of these calls it too.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// By default, any touch on this scheme's half of the screen that is not on a button.
    virtual bool CanControlFromTouch(const engine::Touch& touch) const;
    virtual void UpdateControlTouchBegin(const engine::Touch& touch) = 0;
    virtual void UpdateControlTouchMove(const engine::Touch& touch) = 0;
    /// The steering finger was lifted, or has vanished.
    virtual void UpdateControlTouchEnd() = 0;
    virtual void OnScoreRanOut() {}
    virtual void OnScoreIncreasedFromZero() {}

    bool TouchedButtons(const engine::Touch& touch) const;

    Ref<CoreGameController> gameController;

private:
    static constexpr int NoFinger = -1;

    InGameBoostButton& BoostButton() const;
    bool IsButtonTouched(Vec2 position, const engine::Rect2& rect) const;
    void UpdateEjectMassControl();
    void UpdateControlTouch();
    void ResetControlIDIfNecessary();

    bool onLeft = false;
    Ref<InGameBoostButton> boostButton;
    /// Optional; stands in while the other is inactive.
    Ref<InGameBoostButton> boostButton_19_9;
    Ref<engine::RectTransform> mainUI;

    Ref<engine::InputAction> moveAction;
    Ref<engine::InputAction> boostAction;
    int controlFingerID = NoFinger;
    int speedBoostFingerID = NoFinger;
    bool shouldResetControlFingerID = false;
    bool shouldEnableEjectMassButton = true;
    bool isBoostingByTouch = false;
    /// A gesture of the scheme's own.
    bool isBoostingOverride = false;

    DESCRIBE(MovementControl, (engine::Component), onLeft, boostButton, boostButton_19_9, mainUI)
};

/// The middle column of pixels belongs to neither half.
bool IsOnScreenHalf(Vec2 position, bool isLeftHalf);
/// Its edges do not count.
bool IsStrictlyInside(Vec2 point, const engine::Rect2& rect);

}  // namespace game
