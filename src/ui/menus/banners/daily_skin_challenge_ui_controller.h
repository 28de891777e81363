#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "ui/widgets/buttons/animation_button_cycler.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ui {

class ButtonController;

/// The challenge's panel of the older main menu: today's skin wiggling in a cell, and a button that starts a
/// challenge match.
class DailySkinChallengeUIController : public engine::Component, public iAnimationButtonCycling {
public:
    static inline Ref<DailySkinChallengeUIController> Current;

    /// Shows today's skin and readies the play button.
    void RefreshDailyChallenge();
    void OnButtonPress();

    bool ShouldIncludeButtonInCycle() override;
    void ExecuteAnimation() override;

private:
    void Awake() override;
    void OnEnable() override { RefreshDailyChallenge(); }
    void OnDestroy() override;

    void SetSkinChallengeSnake(int skinID);
    void UpdatePlayButtonUI();
    Routine BounceRoutine();

    /// Carries the cell.
    Ref<engine::SceneObject> SkinItemObject;
    Ref<engine::Button> playButton;
    Ref<ButtonController> playButtonController;
    Ref<engine::Image> playButtonIcon;
    Ref<engine::Text> playButtonText;
    Ref<engine::Image> playButtonBackground;
    engine::SpritePtr playButtonBackground_enabled;
    /// Optional.
    Ref<engine::SceneObject> _playButtonAdIcon;
    Ref<AnimationButtonCycler> animationCycler;

    DESCRIBE(DailySkinChallengeUIController, (engine::Component), SkinItemObject, playButton, playButtonController,
             playButtonIcon, playButtonText, playButtonBackground, playButtonBackground_enabled, _playButtonAdIcon,
             animationCycler, OnButtonPress)
};

}  // namespace ui
