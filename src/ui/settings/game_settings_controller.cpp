/*
 * Runs the settings screen: it slides a panel in, lets its buttons switch settings, and slides it
 * out before setting the next game state. The music, effects and names buttons change a setting
 * and redraw their icons from the resulting state, while the notification icon waits for its
 * controller's event. OnHideControls leads to a single slide-out, and _isHiding holds off another
 * until the screen opens again. Pauses and the SDK's windows also act on the buttons, through
 * _multiTouchHandler.
 */
#include "ui/settings/game_settings_controller.h"

#include "analytics/log_manager.h"
#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "core/device/device_spy.h"
#include "core/text/strings.h"
#include "engagement/notifications/notification_controller.h"
#include "engagement/rating/rate_me_controller.h"
#include "engine/ui/alert/alert.h"
#include "engine/ui/ui_tweens.h"
#include "game/match/core_game_controller.h"
#include "player/settings/global_game_settings.h"
#include "player/toggles/player_toggleable_feature_manager.h"
#include "sdk/access/access_api.h"
#include "sdk/identity/halvane_sdk_center.h"
#include "sdk/identity/halvane_sdk_event_bridge.h"
#include "ui/sound_manager.h"

namespace ui {
namespace {

using analytics::LogManager;
using analytics::SettingsChangedType;
using engagement::NotificationController;
using game::gameState;
using player::GlobalGameSettings;
using sdk::HalvaneSdkEventBridge;

// Shared by the tweens and by the wait in SlideOut, so the next state comes as the panel finishes
// leaving.
constexpr float SettingsSlideSeconds = 0.25f;

void LogSwitched(SettingsChangedType setting, bool isOn) {
    if (LogManager* log = LogManager::SharedInstance)
        log->LogSettingsChanged(setting, core::Strings::ToInvariant(isOn));
}

}  // namespace

void SettingsTabletLayout::Apply() const {
    TopPanelHorizontalLayoutGroup->SetSpacing(outerSpacing);
    BottomPanelHorizontalLayoutGroup->SetSpacing(outerSpacing);
    for (const auto& row : MiddlePanelHorizontalLayoutGroup) row->SetSpacing(middleSpacing);
    for (const auto& button : MiddleButtonLayouts) {
        // Minimum and preferred width are set alike, 590 by default, so the layout has no smaller
        // width to shrink a button to.
        button->SetMinLength(engine::AxisX, middleButtonWidth);
        button->SetPreferredLength(engine::AxisX, middleButtonWidth);
    }
    canvasScaler->SetMatch(match);
}

void GameSettingsController::Awake() {
    Current = this;
    SetButtonsTransition(engine::Transition::None);
}

void GameSettingsController::OnEnable() {
    // A new showing starts with no store visit, so an unrelated pause does not start the tap
    // limit.
    _didTryOpenAppStore = false;
    // Each subscription made here is removed in OnDisable. Keep the two in step, or a disabled
    // screen would still be called.
    NotificationController::NotificationSettingUpdated.Add(this, &GameSettingsController::OnNotificationSettingUpdated);
    HalvaneSdkEventBridge::OnHalvaneUIHiddenCallbacks.Add(this, &GameSettingsController::OnHalvaneUIHidden);
    HalvaneSdkEventBridge::OnHalvaneUIVisibleCallbacks.Add(this, &GameSettingsController::OnHalvaneUIVisible);

    // No listener is attached while the screen is disabled, so the icons are read afresh at each
    // showing.
    UpdateNotificationButtonIcon();
    UpdateMusicButtonIcon();
    UpdateSFXButtonIcon();
    UpdateDisplayNamesIcon();
    ShowMoreOptions();
    UpdateExtraFeatures();
    app::BackButtonService::TryToRegisterAction(this, true);
    if (core::DeviceSpy::IsTablet()) _tabletLayout.Apply();
    if (LogManager* log = LogManager::SharedInstance) log->LogShowScreen(analytics::ScreenName::SettingsMenu);
}

void GameSettingsController::OnDisable() {
    app::BackButtonService::TryToUnregisterAction(this);
    NotificationController::NotificationSettingUpdated.RemoveAll(this);
    HalvaneSdkEventBridge::OnHalvaneUIHiddenCallbacks.RemoveAll(this);
    HalvaneSdkEventBridge::OnHalvaneUIVisibleCallbacks.RemoveAll(this);
}

void GameSettingsController::SetButtonsTransition(engine::Transition transition) {
    for (const auto& button :
         {closeButton, notificationsButton, musicButton, sfxButton, privacyPolicyButton, termsAndConditionsButton}) {
        button->transition = transition;
    }
}

void GameSettingsController::OnMusicButtonPressed() {
    GlobalGameSettings::Instance->SetIsMusicEnabled(!SoundManager::HasBgm());
    PlayButtonTap();
    UpdateMusicButtonIcon();
    // The icon and the log read SoundManager again instead of reusing the requested value, so the
    // setting must have reached it by then.
    LogSwitched(SettingsChangedType::Bgm, SoundManager::HasBgm());
}

void GameSettingsController::OnSfxButtonPressed() {
    GlobalGameSettings::Instance->SetIsSfxEnabled(!SoundManager::HasSfx());
    // Played after the switch, and so under the new setting.
    PlayButtonTap();
    UpdateSFXButtonIcon();
    LogSwitched(SettingsChangedType::Sfx, SoundManager::HasSfx());
}

void GameSettingsController::OnNotificationButtonPressed() {
    PlayButtonTap();
    NotificationController& notifications = *NotificationController::Current;
    // The icon is not redrawn here: OnNotificationSettingUpdated does that, and stores the
    // setting, when the controller raises its event.
    notifications.SetIsEnabled(!notifications.IsEnabled());
    if (LogManager* log = LogManager::SharedInstance) log->LogNotificationSet(notifications.IsEnabled());
    LogSwitched(SettingsChangedType::Notification, notifications.IsEnabled());
}

void GameSettingsController::OnDisplayNamesButtonPressed() {
    GlobalGameSettings& settings = *GlobalGameSettings::Instance;
    settings.SetIsSnakeNamesVisible(!settings.IsSnakeNamesVisible());
    PlayButtonTap();
    UpdateDisplayNamesIcon();
}

void GameSettingsController::OnResetGameData() {
    // Goes to the popup without sliding out. During a slide-out the press is ignored, because the
    // destination is already settled.
    if (!_isHiding) ShowNext(gameState::onGameResetConfirmationPopup);
}

void GameSettingsController::OnRateMe() {
    // The time runs from the pause that followed the last store request: a tap 2 seconds later is
    // ignored, one after 4 seconds passes. The absolute value covers a clock set back: minus 3600
    // seconds counts as 3600, where the signed value would block the button until the clock caught
    // up.
    if (std::abs((core::DateTime::UtcNow() - _openURLCalledTime).TotalSeconds()) < TapLimitSeconds) return;
    if (app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::RateMePageRedirect)) {
        if (const auto& rating = engagement::RateMeController::Current) rating->OnRateMeAccept();
        _didTryOpenAppStore = true;
    } else {
        engine::Alert::Show({.title = "Rate me", .message = "No page store set up yet.", .buttons = {{"Cancel", {}}}});
    }
}

void GameSettingsController::OnApplicationPause(bool isPaused) {
    // Resuming enables the buttons whatever disabled them, OnHalvaneUIVisible included.
    if (!isPaused) return _multiTouchHandler->ActivateAllButtons();
    if (_didTryOpenAppStore) _openURLCalledTime = core::DateTime::UtcNow();
}

void GameSettingsController::OnNotificationSettingUpdated(bool isGranted) {
    GlobalGameSettings::Instance->SetIsNotificationsEnabled(isGranted);
    UpdateNotificationButtonIcon();
}

void GameSettingsController::OnHalvaneUIVisible() {
    _multiTouchHandler->DeactivateAllButtons(-1);
}

void GameSettingsController::OnHalvaneUIHidden() {
    _multiTouchHandler->ActivateAllButtons();
    sdk::HalvaneSdkCenter::Current->AccessApi().ShowHalvaneAccessButton();
}

void GameSettingsController::UpdateNotificationButtonIcon() {
    // With no controller present, notifications show as off.
    const bool isOn = NotificationController::Current && NotificationController::Current->IsEnabled();
    NotificationIcon->UpdateImage(isOn);
    NotificationButtonBg->UpdateImage(isOn);
}

void GameSettingsController::UpdateMusicButtonIcon() {
    musicButtonIcon->UpdateImage(SoundManager::HasBgm());
    MusicButtonBg->UpdateImage(SoundManager::HasBgm());
}

void GameSettingsController::UpdateSFXButtonIcon() {
    sfxButtonIcon->UpdateImage(SoundManager::HasSfx());
    SfxButtonBg->UpdateImage(SoundManager::HasSfx());
}

void GameSettingsController::UpdateDisplayNamesIcon() {
    const bool areVisible = GlobalGameSettings::Instance->IsSnakeNamesVisible();
    DisplayNameButtonBg->UpdateImage(areVisible);
    DisplayNameStrikethrough->SetActive(!areVisible);
}

void GameSettingsController::UpdateExtraFeatures() {
    player::PlayerToggleableFeatureManager& toggles = *app::SharedAppConfig::LocalConfig()->PlayerTogglesFeatureManager;
    toggles.UpdateUsingBinaryConfig();
    // Both conditions are needed: toggles that are not all disabled, and at least one entry to
    // list.
    _extraFeaturesButton->Owner().SetActive(!toggles.AreAllTogglesDisabled &&
                                            !player::PlayerToggleSettingsHelper::GetPlayerToggleDataList().empty());
}

void GameSettingsController::ShowMoreOptions() {
    // Ends a SlideOut still waiting from an earlier showing, which would otherwise set its state
    // over the reopened screen.
    StopAllRoutines();
    _isHiding = false;
    // Panel and overlay are put in their closed state first, so the slide has its full way to go.
    // The first showing starts from the configured x, -1400 by default, and later ones from the x
    // that SlideOut measured.
    ContainerTransform->SetAnchoredPosition(ClosePosition);
    overlay->color = OverlayColorDisabled;
    Slide(Vec2(0), OverlayColorEnabled);
}

void GameSettingsController::OnHideControls(gameState nextState) {
    HideMoreOptions(nextState);
    // Sounds even when HideMoreOptions ignores the call.
    PlayButtonTap();
}

void GameSettingsController::HideMoreOptions(gameState nextState) {
    // Only the first caller chooses the destination: pressing close and then language within the
    // quarter second still leads to the end menu.
    if (!std::exchange(_isHiding, true)) StartRoutine(SlideOut(nextState));
}

Routine GameSettingsController::SlideOut(gameState nextState) {
    // Measured on leaving, so the panel just clears its place whatever the screen: a width of 1080
    // gives -1080.
    ClosePosition.x = -ContainerTransform->Size().x;
    Slide(ClosePosition, OverlayColorDisabled);
    co_await engine::Seconds(SettingsSlideSeconds);
    ShowNext(nextState);
}

void GameSettingsController::Slide(Vec2 position, Color overlayColor) {
    // An opposite slide may still be running, and two tweens would pull the same colour and
    // position towards different ends.
    engine::Tweens::Kill(overlay);
    engine::Tweens::Kill(ContainerTransform);
    engine::UiTweens::Tint(overlay, overlayColor, SettingsSlideSeconds);
    engine::UiTweens::AnchoredMove(ContainerTransform, position, SettingsSlideSeconds);
}

void GameSettingsController::ShowNext(gameState state) {
    game::CoreGameController::current->SetState(state);
}

}  // namespace ui
