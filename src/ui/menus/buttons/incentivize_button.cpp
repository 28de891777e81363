/*
 * Keeps a boost button in step with the player's stock of that boost. UpdateAvailability reads the
 * count and the enabled flag and turns them into a state, which SetState then carries over to the
 * visuals and to whether the button can be pressed. A click toggles the boost and goes through
 * UpdateAvailability again, so the state is derived from the boost controller and not flipped
 * locally.
 */
#include "ui/menus/buttons/incentivize_button.h"

#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boosts/boost_type_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "player/profile/local_user.h"
#include "ui/sound_manager.h"

namespace ui {

using game::BoostTypeHelper;
using liveevents::OnFinishLoadingEventAssetsEvent;
using enum IncentivizeButtonState;

void IncentivizeButton::Start() {
    game::BoostTypeController* boosts = BoostTypeHelper::GetPlayerBoostTypeController();
    // A boost in stock is switched on from the start for a player who has played before. This
    // precedes UpdateAvailability, so that the button can come up as Active.
    if (boosts && boosts->GetBoostTypeCount(boostType) > 0 && player::LocalUser::HasPlayedFirstGame()) {
        boosts->SetEnabledBoostType(boostType, true);
    }
    UpdateAvailability();
}

void IncentivizeButton::OnEnable() {
    app::GlobalObserver::AddObserver<OnFinishLoadingEventAssetsEvent>(this, &IncentivizeButton::OnEventAssetsLoaded);
    UpdateAvailability();
}

void IncentivizeButton::OnDisable() {
    app::GlobalObserver::RemoveObserver<OnFinishLoadingEventAssetsEvent>(this, &IncentivizeButton::OnEventAssetsLoaded);
}

void IncentivizeButton::UpdateAvailability(bool /*videoAdsAvailable*/) {
    const game::BoostTypeController* boosts = BoostTypeHelper::GetPlayerBoostTypeController();
    // Without a controller, or before the tutorial is completed, the count is 0 and the state
    // Empty. The else branch below may thus use boosts unchecked.
    const int count = boosts && player::LocalUser::HasCompletedTutorial() ? boosts->GetBoostTypeCount(boostType) : 0;
    if (count <= 0) {
        SetState(Empty, 0);
    } else {
        SetState(boosts->GetBoostTypeEnabled(boostType) ? Active : WithStack, count);
    }
}

void IncentivizeButton::SetState(IncentivizeButtonState state, int stackCount) {
    // Set before ApplyBackground, which picks the sprite from it.
    currentState = state;
    // With CanUnequipBoost off, an Active button cannot be pressed, so a boost that is on stays
    // on. For example, with 3 in stock, WithStack can be pressed, while Active can be pressed only
    // if the feature is on.
    const bool isLockedOn =
        state == Active && !app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::CanUnequipBoost);
    const bool canBePressed = state != Empty && !isLockedOn;
    _button->SetInteractable(canBePressed);
    buttonBackgroundImage->color = buttonIcon->color = Color::White.WithAlpha(state == Empty ? 0.5f : 1);
    stackCountIcon->SetActive(state == WithStack);
    countText->text = std::to_string(stackCount);
    ActiveIndicator->SetActive(state == Active);
    ApplyBackground();
    if (!ActivateSceneObject) return;
    if (auto* button = ActivateSceneObject->GetComponent<engine::Button>()) button->SetInteractable(canBePressed);
    if (auto* text = ActivateSceneObject->GetComponentInChildren<engine::Text>()) {
        text->color = Color::White.WithAlpha(state == Active ? 1 : 0.7f);
    }
}

// Event art wins if it has a sprite of the wanted type; otherwise the default for the same held or
// empty state is used. It runs again once event assets have loaded, without touching the state.
void IncentivizeButton::ApplyBackground() {
    const bool isHeld = currentState == WithStack || currentState == Active;
    engine::SpritePtr sprite;
    if (const auto* art = liveevents::LiveEventManager::Sprites()) {
        sprite = art->GetSpriteOfType(isHeld ? activeEventButtonSprite : inactiveEventButtonSprite);
    }
    if (!sprite) sprite = isHeld ? defaultActiveBackground : defaultInactiveBackground;
    buttonBackgroundImage->SetSprite(sprite);
}

void IncentivizeButton::OnButtonClicked() {
    PlayButtonTap();
    if (currentState == WithStack || currentState == Active) OnActivateButtonClicked();
}

void IncentivizeButton::OnActivateButtonClicked() {
    game::BoostTypeController* boosts = BoostTypeHelper::GetPlayerBoostTypeController();
    // The count is checked again here, since this method can also be called without going through
    // OnButtonClicked.
    if (boosts && boosts->GetBoostTypeCount(boostType) > 0) boosts->ToggleBoostTypeEnabled(boostType);
    UpdateAvailability();
}

bool IncentivizeButton::ShouldIncludeButtonInCycle() {
    // An Empty or Active button sits out. UpdateAvailability never produces WithAds, so that state
    // arises only from a direct SetState call.
    return (currentState == WithAds || currentState == WithStack) && !HardDisabledAnimation &&
           Owner().ActiveInHierarchy();
}

}  // namespace ui
