#pragma once

#include "game/boosts/boost_type.h"
#include "liveevents/theme/live_event_sprite_type.h"
#include "ui/menus/buttons/attention_buttons.h"

namespace liveevents {
struct OnFinishLoadingEventAssetsEvent;
}

namespace ui {

enum class IncentivizeButtonState { Empty, WithAds, WithStack, Active };

/// Shows how many boosts of one kind the player holds, and switches that kind on or off for the next boosted start.
class IncentivizeButton : public AttentionButton {
public:
    IncentivizeButton() : AttentionButton(1.2f) {}

    IncentivizeButtonState State() const { return currentState; }
    /// The game offers no videos, so the argument changes nothing.
    void UpdateAvailability(bool videoAdsAvailable = false);
    void SetState(IncentivizeButtonState state, int stackCount);
    void OnButtonClicked();
    void OnActivateButtonClicked();
    bool ShouldIncludeButtonInCycle() override;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnEventAssetsLoaded(const liveevents::OnFinishLoadingEventAssetsEvent& /*event*/) { ApplyBackground(); }
    void ApplyBackground();

    game::BoostType boostType = game::BoostType::MoreMass;
    Ref<engine::Button> _button;
    Ref<engine::Image> buttonBackgroundImage;
    Ref<engine::Image> buttonIcon;
    Ref<engine::SceneObject> stackCountIcon;
    Ref<engine::Text> countText;
    Ref<engine::SceneObject> ActiveIndicator;
    /// An optional second button, with a text, that does the same.
    Ref<engine::SceneObject> ActivateSceneObject;
    engine::SpritePtr defaultInactiveBackground;
    engine::SpritePtr defaultActiveBackground;
    liveevents::LiveEventSpriteType activeEventButtonSprite =
        liveevents::LiveEventSpriteType::IncentivizedButtonBackgroundActive;
    liveevents::LiveEventSpriteType inactiveEventButtonSprite =
        liveevents::LiveEventSpriteType::IncentivizedButtonBackgroundInactive;
    bool HardDisabledAnimation = false;
    IncentivizeButtonState currentState = IncentivizeButtonState::Empty;

    DESCRIBE(IncentivizeButton, (AttentionButton), boostType, _button, buttonBackgroundImage, buttonIcon,
             stackCountIcon, countText, ActiveIndicator, ActivateSceneObject, defaultInactiveBackground,
             defaultActiveBackground, activeEventButtonSprite, inactiveEventButtonSprite, HardDisabledAnimation,
             OnButtonClicked, OnActivateButtonClicked)
};

}  // namespace ui
