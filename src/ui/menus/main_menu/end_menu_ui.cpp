/*
 * Holds the life cycle that the main menu layouts share: showing on activation, hiding on a
 * choice, and the guard against a second choice. A button ends in Leave or HideMenuUIWithCallback,
 * both of which pass through BeginLeaving, play the layout's slide-out and then run the stored
 * action. Low-end devices skip the animations, so there the action runs inside the button call
 * itself. The leaving flag connects these steps and has to be cleared at the end of each path, by
 * ShowNext or by OnDisable, before the menu accepts another choice.
 */
#include "ui/menus/main_menu/end_menu_ui.h"

#include "analytics/log_manager.h"
#include "app/auth/authentication_manager.h"
#include "app/config/shared_app_config.h"
#include "app/device/device_info.h"
#include "app/input/multi_touch_handler.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/ui_tweens.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/theme/overlays.h"
#include "player/profile/local_user.h"
#include "player/stats/global_game_metric_manager.h"
#include "sdk/access/access_api.h"
#include "sdk/identity/halvane_sdk_center.h"
#include "sdk/identity/halvane_sdk_event_bridge.h"
#include "sdk/telemetry/in_game_event.h"
#include "skins/catalogue/skin_controller.h"
#include "ui/menus/menu_support.h"
#include "ui/shell/popups/insufficient_storage_popup_helper.h"
#include "ui/shell/web_view/web_view_manager.h"
#include "ui/sound_manager.h"
#include "ui/widgets/buttons/animation_button_cycler.h"

namespace ui {

using app::RamHelper;
using engine::Transition;
using game::gameState;
using player::LocalUser;
using sdk::HalvaneSdkEventBridge;

namespace {

constexpr int DefaultBoostGameResetCount = 5;

// Reports once per profile, when both the tutorial and a first game are done. The flag is set and
// saved right after the report, which keeps the next activation from sending it again.
void ReportFirstTimeExperienceOnce() {
    if (!LocalUser::HasCompletedTutorial() || !LocalUser::HasPlayedFirstGame()) return;
    if (LocalUser::HasLoggedFirstTimeUserExperienceComplete()) return;
    ReportMilestone(analytics::HalvaneEventName::FirstTimeUserExperienceComplete,
                    sdk::FirstTimeUserExperienceComplete(), "af_tutorial_completion");
    LocalUser::SetHasLoggedFirstTimeUserExperienceComplete(true);
    LocalUser::SaveChanges();
}

}  // namespace

bool EndMenuUI::IsTutorial() {
    return player::GlobalGameMetricManager::ValueOf(player::MetricType::GamesAI).Total <= 0;
}

// A negative setting stands for unset and gives 5. Zero is passed through, so a caller that
// divides by the result has to guard against it.
int EndMenuUI::BoostGameResetCount() {
    const int count = app::SharedAppConfig::Tuning().BoostGameResetCount;
    return count < 0 ? DefaultBoostGameResetCount : count;
}

void EndMenuUI::Awake() {
    SetButtonsTransition(RamHelper::IsLowEndDevice() ? Transition::None : Transition::ColorTint);
}

void EndMenuUI::Start() {
    // The first showing happens here and later ones in OnEnable. The flag keeps the first
    // activation from showing the menu twice, as OnEnable runs before Start.
    hasStarted = true;
    CheckToggleForNonBeginnerButtons();
    ShowMenuUI();
}

void EndMenuUI::OnEnable() {
    HalvaneSdkEventBridge::OnHalvaneUIHiddenCallbacks.Add(this, &EndMenuUI::OnHalvaneUIHidden);
    HalvaneSdkEventBridge::OnHalvaneUIVisibleCallbacks.Add(this, &EndMenuUI::OnHalvaneUIVisible);
    if (const auto& overlay = liveevents::BackgroundOverlay::Current) overlay->SetupOverlayConfig();
    if (animationCycler) animationCycler->StartCyclingAnimation(true);
    UpdateUnlockedSkinIndicator();
    if (hasStarted) {
        CheckToggleForNonBeginnerButtons();
        ShowMenuUI();
    } else if (!RamHelper::IsLowEndDevice()) {
        // A frame may be drawn before Start.
        canvasGroup->alpha = canvasGroupCloseAlpha;
    }
    ReportFirstTimeExperienceOnce();
    // The manager may not exist yet, hence the check; the same goes for the overlay above.
    if (const auto& events = liveevents::LiveEventManager::Current) events->UpdateLiveEvent();
    InsufficientStoragePopupHelper::ShowInsufficientStoragePopup();
    _clock.Start();
}

void EndMenuUI::OnDisable() {
    HalvaneSdkEventBridge::OnHalvaneUIHiddenCallbacks.RemoveAll(this);
    HalvaneSdkEventBridge::OnHalvaneUIVisibleCallbacks.RemoveAll(this);
    // Deactivation can cut off a slide-out before it reaches ShowNext. Without this reset the menu
    // would come back ignoring its buttons.
    IsMenuHidingAnimationPlaying = false;
    _isLeaving = false;
}

void EndMenuUI::Update() {
    _clock.Watch(Owner());
}

void EndMenuUI::OnApplicationPause(bool isPaused) {
    if (!isPaused) _clock.OnResume();
}

void EndMenuUI::Disable() {
    Owner().SetActive(false);
    CancelInvoke();
}

void EndMenuUI::OnPlayButton() {
    // Leave would refuse a second tap as well, but only after the boosts had been switched off and
    // the tap sound played.
    if (_isLeaving) return;
    SwitchOffHeldBoosts();
    PlayButtonTap();
    HideMenuUIAndStartGame();
}

void EndMenuUI::OnSkinButton() {
    OnButtonPressed(gameState::onSkinMenu);
}

void EndMenuUI::OnControlModesButton() {
    OnButtonPressed(gameState::onControlModeMenu);
}

void EndMenuUI::OnMoreOptionsButton() {
    OnButtonPressed(gameState::onSettingsMenu);
}

void EndMenuUI::OnTutorialButton() {
    OnButtonPressed(gameState::onTutorial);
}

void EndMenuUI::OnLeaderboardButton() {
    OnButtonPressed(gameState::onLeaderboardMenu);
}

void EndMenuUI::OnLanguageButton() {
    OnButtonPressed(gameState::onChangeLanguagePopup);
}

void EndMenuUI::OnPlayerNameButtonPressed() {
    PlayButtonTap();
    app::AuthenticationManager::PlayerNameButtonPressed({});
}

void EndMenuUI::OnIncentivizedButton(game::BoostType /*boostType*/) {
    PlayButtonTap();
}

void EndMenuUI::OnButtonPressed(gameState state) {
    PlayButtonTap();
    HideMenuUI(state);
}

void EndMenuUI::UpdateUnlockedSkinIndicator() {
    if (skins::SkinController::Current) SetShown(UnlockedSkinIndicator, !LocalUser::NewlyUnlockedSkins().empty());
}

void EndMenuUI::SetButtonsTransitionToAnimation(bool isAnimated) {
    SetButtonsTransition(isAnimated ? Transition::ColorTint : Transition::None);
}

void EndMenuUI::SetButtonsTransition(Transition transition) {
    for (engine::Button* button :
         {playButton, unlockSkinButton, settingsButton, widgetButton, settingsLanguageButton}) {
        if (button) button->transition = transition;
    }
}

void EndMenuUI::ShowMenuUI() {
    // A menu whose parent is inactive counts as hidden, so nothing is animated or logged for it.
    if (!Owner().ActiveInHierarchy()) return;
    if (!RamHelper::IsLowEndDevice()) {
        // The elements have to be at their closed positions before the routine starts, because the
        // layouts slide them by relative distances. On a low-end device both steps are skipped and
        // the elements stay where the scene has them.
        ResetMenuUI();
        _showing = StartRoutine(StartShowMenuAnimation());
    }
    ShowBoostButton();
    if (bestScorePanelTransform) engine::Layout::RebuildNow(*bestScorePanelTransform);
    if (const auto& log = analytics::LogManager::SharedInstance) log->LogShowScreen(analytics::ScreenName::MainMenu);
}

void EndMenuUI::ResetMenuUI() {
    // A fade still running would overwrite the alpha set on the next line.
    engine::Tweens::Kill(canvasGroup);
    canvasGroup->alpha = canvasGroupCloseAlpha;
    Place(settingsButtonTransform, settingsButtonClosePosition);
    Place(customizeButtonTransform, customizeButtonClosePosition);
    Place(bestScorePanelTransform, bestScorePanelClosePosition);
}

void EndMenuUI::Place(engine::RectTransform* element, Vec2 position) {
    if (!element) return;
    engine::Tweens::Kill(element);
    element->SetAnchoredPosition(position);
}

Routine EndMenuUI::FadeTo(float alpha) {
    for (const float stepAlpha : {0.5f, alpha}) {
        engine::Tweens::Kill(canvasGroup);
        engine::UiTweens::Fade(canvasGroup, stepAlpha, StepTime).SetEase(engine::Ease::Linear);
        co_await engine::Seconds(StepTime);
    }
}

bool EndMenuUI::BeginLeaving() {
    // Sets the flag and reads its old value in one go: the first caller gets true, later ones get
    // false until the flag is cleared.
    if (std::exchange(_isLeaving, true)) return false;
    // Stops the show routine, which could otherwise go on fading the menu in against the
    // slide-out.
    _showing.Stop();
    if (const auto& center = sdk::HalvaneSdkCenter::Current) center->AccessApi().HideHalvaneAccessButton();
    return true;
}

void EndMenuUI::HideMenuUI(gameState state) {
    // The state is captured by value because the action runs after this call has returned, once
    // the slide-out is over.
    Leave([state] { game::CoreGameController::current->SetState(state); });
}

void EndMenuUI::HideMenuUIAndStartGame() {
    Leave([] { game::CoreGameController::current->StartGame(game::GameType::Normal); });
}

void EndMenuUI::Leave(Callback next) {
    if (!BeginLeaving()) return;
    IsMenuHidingAnimationPlaying = true;
    if (RamHelper::IsLowEndDevice()) {
        ShowNext(next);
    } else {
        // The layout's routine has to call ShowNext itself, which clears the playing flag set
        // above.
        StartRoutine(StartHideMenuAnimation(std::move(next)));
    }
}

// Differs from Leave in two ways: the callback may be empty, and IsMenuHidingAnimationPlaying is
// not touched.
void EndMenuUI::HideMenuUIWithCallback(Callback callback) {
    if (!BeginLeaving()) return;
    if (!RamHelper::IsLowEndDevice()) {
        StartRoutine(StartHideMenuAnimationWithCallback(std::move(callback)));
        return;
    }
    // No routine runs on this path and the menu may stay active, so the flag is cleared by hand,
    // before the callback, which can then make a new choice.
    _isLeaving = false;
    if (callback) callback();
}

// The flags are cleared first, so that the action finds the menu ready again if it leads straight
// back to it. `next` is called without a check and must not be empty.
void EndMenuUI::ShowNext(const Callback& next) {
    IsMenuHidingAnimationPlaying = false;
    _isLeaving = false;
    next();
}

// While the SDK's own interface is open the menu's buttons are switched off, and OnHalvaneUIHidden
// switches them on again. That one also brings back the access button, which BeginLeaving hides.
void EndMenuUI::OnHalvaneUIVisible() {
    if (_multiTouchHandler) _multiTouchHandler->DeactivateAllButtons(-1);
}

void EndMenuUI::OnHalvaneUIHidden() {
    if (_multiTouchHandler) _multiTouchHandler->ActivateAllButtons();
    if (const auto& center = sdk::HalvaneSdkCenter::Current) center->AccessApi().ShowHalvaneAccessButton();
}

void EndMenuUI::OnCommunityButton() {
    WebViewManager::Open();
}

}  // namespace ui
