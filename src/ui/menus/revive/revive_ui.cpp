/*
 * Offers a revive in a popup and keeps the look of its button in step with its state. ReviveUI
 * holds one flag for each of its two answers, and either flag blocks both, so a popup is answered
 * once until Reset. Revive hides the popup and resumes the match through UIstatsmenu, while
 * closing leads to the results screen. The button follows the live event's theme through observers
 * that it holds only while enabled.
 */
#include "ui/menus/revive/revive_ui.h"

#include "analytics/analytics_manager.h"
#include "analytics/events/vocabulary.h"
#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "app/device/device_info.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/theme/changeable_texture.h"
#include "ui/menus/menu_support.h"
#include "ui/menus/results/ui_stats_menu.h"
#include "ui/shell/popups/popup_transition_animation.h"
#include "ui/shell/ui_manager.h"
#include "ui/sound_manager.h"
#include "ui/widgets/buttons/button_controller.h"

namespace ui {

using app::GlobalObserver;
using app::SharedAppConfig;
using game::CoreGameController;
using liveevents::OnFinishLoadingEventAssetsEvent;
using liveevents::OnLiveEventEndedEvent;
using UiSwitch = app::GameUIEnableFeatureConstants;

void ReviveButtonWithAd::Awake() {
    ReviveButton->transition =
        app::RamHelper::IsLowEndDevice() ? engine::Transition::ColorTint : engine::Transition::None;
}

void ReviveButtonWithAd::OnEnable() {
    GlobalObserver::AddObserver<OnLiveEventEndedEvent>(this, &ReviveButtonWithAd::OnLiveEventEnded);
    GlobalObserver::AddObserver<OnFinishLoadingEventAssetsEvent>(this, &ReviveButtonWithAd::OnEventAssetsLoaded);
    SetInteractable(true);
    ApplyButtonTextTheme(text, ThemedEventOfMatch());
}

void ReviveButtonWithAd::OnDisable() {
    GlobalObserver::RemoveObserver<OnLiveEventEndedEvent>(this, &ReviveButtonWithAd::OnLiveEventEnded);
    GlobalObserver::RemoveObserver<OnFinishLoadingEventAssetsEvent>(this, &ReviveButtonWithAd::OnEventAssetsLoaded);
}

// Text colour, sprite and bounce all follow this one flag, so setting ReviveButton alone would
// leave the button looking wrong. The changeable texture is optional, and is left alone when there
// is no match controller.
void ReviveButtonWithAd::SetInteractable(bool interactable) {
    ReviveButton->SetInteractable(interactable);
    text->color = interactable ? Color::White : DisabledGrey;
    if (buttonBackgroundChangeableTexture && CoreGameController::current) {
        buttonBackgroundChangeableTexture->ChangeTextureForGameType(CoreGameController::current->GameType());
    }
    buttonBackground->SetSprite(interactable ? buttonBackground_enabled : buttonBackground_disabled);
    interactable ? bouncingButtonController->EnableAnimation() : bouncingButtonController->DisableAnimation();
}

void ReviveButtonWithAd::OnLiveEventEnded(const OnLiveEventEndedEvent& /*event*/) {
    // Remembered because event assets may finish loading after the event has ended, and would
    // otherwise bring its theme back.
    liveEventDidEnd = true;
    ApplyButtonTextTheme(text, nullptr);
}

void ReviveButtonWithAd::OnEventAssetsLoaded(const OnFinishLoadingEventAssetsEvent& /*event*/) {
    ApplyButtonTextTheme(text, liveEventDidEnd ? nullptr : ThemedEvent());
}

void ReviveUI::OnEnable() {
    // Runs even when the popup is switched off, so the flags and the button start fresh with every
    // opening.
    Reset();
    if (!SharedAppConfig::IsGameUIFeatureOn(UiSwitch::ShowRevivePopup)) return;
    closeButton->SetSprite(SharedAppConfig::Tuning().GrayReviveCloseButton ? GrayCloseButton : RedCloseButton);
    LogReviveChoice(analytics::PopupChoice::Show);
    app::BackButtonService::TryToRegisterAction(this, false);
    if (transitionAnimation) transitionAnimation->ShowPopup();
}

void ReviveUI::OnDisable() {
    // Without the back button service there is nothing to unregister from, and the dismissal is
    // not announced either.
    if (!app::BackButtonService::Instance()) return;
    app::BackButtonService::TryToUnregisterAction(this);
    GlobalObserver::NotifyObservers(OnPopupDismissedEvent(this, true));
}

void ReviveUI::OnApplicationPause(bool isPaused) {
    // A revive that is under way has been counted, and stands.
    const bool isReviving = transitionAnimation && transitionAnimation->IsHiding();
    // Coming back to the app makes both answers available again. Doing so while the popup is
    // hiding for a revive would let a second tap record another one.
    if (!isPaused && !isReviving) Reset();
}

void ReviveUI::Reset() {
    _closeButtonPressed = false;
    _reviveButtonPressed = false;
    reviveButton->SetInteractable(true);
}

void ReviveUI::OnReviveButtonPressed() {
    // The test for closing comes first and ends the check early, so a tap after closing does not
    // mark a revive as chosen.
    if (_closeButtonPressed || std::exchange(_reviveButtonPressed, true)) return;
    reviveButton->SetInteractable(false);
    PlayButtonTap();
    if (transitionAnimation) {
        // Passed on as a callback so that the match resumes after the popup has been hidden.
        // Without an animation it resumes right away, before the revive is recorded.
        transitionAnimation->HidePopup(StartGameFromRevive);
    } else {
        StartGameFromRevive();
    }
    RecordRevive();
}

void ReviveUI::OnBackButtonPressed() {
    if (_reviveButtonPressed || std::exchange(_closeButtonPressed, true)) return;
    PlayButtonTap();
    LogReviveChoice(analytics::PopupChoice::Cancel);
    // The buttons of the results screen are chosen before the state change opens it. A revive
    // declined here may be offered there once more, if the switch allows it.
    UImanager::current->UpdateStatsUI(SharedAppConfig::IsGameUIFeatureOn(UiSwitch::ShowScoreScreenReviveButton));
    CoreGameController::current->SetState(game::gameState::onStatsMenu);
    if (const auto& design = analytics::AnalyticsManager::Current) {
        design->NewDesignEvent("onAdRewardedVideoForLenghtCancelled");
    }
    ResetReviveCounter();
}

// Current is null until the results screen has been active once, so that must have happened before
// a revive gets here.
void ReviveUI::StartGameFromRevive() {
    UIstatsmenu::Current->StartGameFromRevive();
}

}  // namespace ui
