/*
 * Declares the buttons that take turns drawing attention to themselves, and the styles of the play
 * button. AttentionButton is the shared base: a cycler asks ShouldIncludeButtonInCycle whether the
 * button takes part and calls ExecuteAnimation to make it bounce. Derived classes pass their
 * bounce scale to its constructor, and may narrow the condition for taking part. The play button
 * adds to this a style picked from a MainMenuButtonStyles asset and a background that is scaled by
 * whether a live event is active.
 */
#pragma once

#include "engine/base/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/asset_object.h"
#include "engine/scene/component.h"
#include "ui/widgets/buttons/animation_button_cycler.h"
#include "ui/widgets/buttons/button_controller.h"

namespace liveevents {
class ChangeableImageTexture;
struct UpdateUIEvent;
}  // namespace liveevents

namespace ui {

/// A button that bounces once when the menu's cycler gives it its turn.
class AttentionButton : public engine::Component, public iAnimationButtonCycling {
public:
    // The widest condition: a button on an inactive object, or under an inactive parent, is left
    // out. An override that adds a condition has to repeat this one if it still matters.
    bool ShouldIncludeButtonInCycle() override { return Owner().ActiveInHierarchy(); }
    void ExecuteAnimation() override;

protected:
    // Protected, so the scale is fixed by the derived class: 1.2 for WidgetButton, 1.15 for the
    // main menu's buttons.
    explicit AttentionButton(float bounceScale) : _bounceScale(bounceScale) {}

    Ref<ButtonController> buttonController;
    Ref<AnimationButtonCycler> animationCycler;

private:
    Routine Bounce();

    float _bounceScale;

    DESCRIBE(AttentionButton, (engine::Component), buttonController, animationCycler)
};

class WidgetButton : public AttentionButton {
public:
    WidgetButton() : AttentionButton(1.2f) {}

    DESCRIBE(WidgetButton, (AttentionButton))
};

/// Sits its turn out while it cannot be pressed.
class MainMenuPulsingButton : public AttentionButton {
public:
    MainMenuPulsingButton() : AttentionButton(1.15f) {}
    bool ShouldIncludeButtonInCycle() override;

private:
    void Start() override;

    Ref<engine::Button> _button;
    bool addToCyclerAtRuntime = false;

    DESCRIBE(MainMenuPulsingButton, (AttentionButton), _button, addToCyclerAtRuntime)
};

// One style: the colour of what lies in front and the sprite behind it.
struct MainMenuPlayButtonConfig {
    Color ForegroundColor;
    engine::SpritePtr BackgroundImage;

    DESCRIBE(MainMenuPlayButtonConfig, (), ForegroundColor, BackgroundImage)
};

class MainMenuButtonStyles : public engine::AssetObject {
public:
    MainMenuPlayButtonConfig Classic;
    MainMenuPlayButtonConfig Blue;
    MainMenuPlayButtonConfig Yellow;

    DESCRIBE(MainMenuButtonStyles, (engine::AssetObject), Classic, Blue, Yellow)
};

class MainMenuPlayButtonController : public ButtonController {
    DESCRIBE(MainMenuPlayButtonController, (ButtonController))
};

/// The big play button, in the style that the configuration asks for. The yellow one ignores a live event's look.
class MainMenuPlayButton : public AttentionButton {
public:
    MainMenuPlayButton() : AttentionButton(1.15f) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEventLookChanged(const liveevents::UpdateUIEvent& event);
    void ApplyStyle(const MainMenuPlayButtonConfig& style);
    void ScaleBackground(bool isEventActive);

    bool useClassicButtonStyle = false;
    Ref<MainMenuButtonStyles> _styles;
    Ref<engine::Image> _background;
    Ref<engine::Text> _playText;
    Ref<engine::Image> _playIcon;
    // These two are optional.
    Ref<liveevents::ChangeableImageTexture> _changeableBackground;
    Ref<engine::SceneObject> _mainMenuBg;
    // Both scales are flat, with z at 0; by default an event enlarges the background by 15% in x
    // and y.
    Vec3 mainMenuBgEventScale{1.15f, 1.15f, 0};
    Vec3 mainMenuBgNormalScale{1, 1, 0};
    bool yellowPlayButtonEnabled = false;

    DESCRIBE(MainMenuPlayButton, (AttentionButton), useClassicButtonStyle, _styles, _background, _playText, _playIcon,
             _changeableBackground, _mainMenuBg, mainMenuBgEventScale, mainMenuBgNormalScale)
};

}  // namespace ui
