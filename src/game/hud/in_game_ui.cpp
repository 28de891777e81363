/*
 * Brings up the in-match interface and fits it to the device, the feature switches and the
 * player's chosen controls. Enabling subscribes to the tutorial and controller events, adjusts the
 * layout, sets up the controls and only then shows the screen. The control type read during setup
 * is kept, and decides whether the double-tap tutorial is scheduled. Swapping sides stores the new
 * position and runs the same setup again. Quest and leaderboard calls are passed on to their own
 * objects.
 */
#include "game/hud/in_game_ui.h"

#include "analytics/log_manager.h"
#include "app/config/shared_app_config.h"
#include "app/device/device_info.h"
#include "core/device/device_spy.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "game/boosts/boost_type_controller.h"
#include "game/controls/gamepad.h"
#include "game/controls/in_game_controls_hud.h"
#include "game/controls/touch_follow_control.h"
#include "game/hud/in_game_leaderboard.h"
#include "player/settings/global_game_settings.h"
#include "skins/quests/skin_quest_in_game_task_text_controller.h"
#include "ui/menus/displays/match_displays.h"
#include "ui/widgets/animation/canvas_fade_transition.h"
#include "ui/widgets/layout/transform_selector.h"

namespace game {

using app::EnableFeatureConstants;
using app::SharedAppConfig;
using player::GlobalGameSettings;
using player::MovementControlType;

bool InGameUi::IsDoubleTapToBoostEnabled() {
    return InGameControlsHud::IsDoubleTapToBoostEnabled();
}

float InGameUi::ShowDoubleTapToBoostTextDuration() {
    return SharedAppConfig::Tuning().TouchFollowDoubleTapTextSeconds;
}

void InGameUi::Awake() {
    current = this;
    _fadeTransition = Owner().GetComponent<ui::CanvasFadeTransition>();

    // On a screen of another shape the canvas is larger than its reference resolution.
    const Vec2 screen = engine::Screen::Size();
    // Dividing pixels by the scale factor gives canvas units: 1920 x 1080 at a factor of 1.5 is
    // 1280 x 720.
    const Vec2 canvas = screen / _canvasScaler->ScaleFactor();
    InGameInputUiElements::ScreenScaleReference = {canvas.x, canvas.y, screen};
}

void InGameUi::Start() {
    _swapControls->SetActive(SharedAppConfig::IsFeatureOn(EnableFeatureConstants::ShowControlSwapButton));
    InGameInputUiElements::SwapControlsButtonObject = _swapControls;
}

void InGameUi::OnEnable() {
    TouchFollowControl::OnShouldHideDoubleTapTutorial.Add(this, &InGameUi::HideDoubleTapTutorial);
    ControllerConnectionManager::OnControllerConnectionChange.Add(this, &InGameUi::OnControllerConnectionChange);

    if (SharedAppConfig::IsGameUIFeatureOn(app::GameUIEnableFeatureConstants::SmallerInGameUIEnabled)) {
        _transformHandler->ApplyTransform(ui::TransformSelectorConstants::SmallerInGameUI);
    }
    // Applies the present state through the event's own handler, because a pad may have been
    // connected or removed while this object was not subscribed.
    OnControllerConnectionChange(ControllerHelper::IsControllerConnected());
    if (core::DeviceSpy::IsTablet()) _controlsOffset->Apply();
    // Must come before ShowUI, which reads the control type that is set here. Setup also switches
    // the tutorial text off, so running it later could hide a tutorial already on display.
    SetupControls();
    ShowUI();
}

void InGameUi::OnDisable() {
    // Both events are static and outlive this object, so a listener left behind would still be
    // called.
    TouchFollowControl::OnShouldHideDoubleTapTutorial.RemoveAll(this);
    ControllerConnectionManager::OnControllerConnectionChange.RemoveAll(this);
}

void InGameUi::ShowUI() {
    // Low-end devices skip the fade here and in HideUI, where the object is switched off directly.
    if (!app::RamHelper::IsLowEndDevice()) _fadeTransition->ShowScreen();
    _scoreHud->UpdateScoreUI();
    if (auto* log = analytics::LogManager::SharedInstance.Get()) log->LogShowScreen(analytics::ScreenName::InGame);
    if (IsDoubleTapToBoostEnabled() && currentControlType == MovementControlType::TouchFollow) {
        StartRoutine(ShowDoubleTapTutorial());
    }
}

void InGameUi::HideUI() {
    if (!Owner().ActiveInHierarchy()) return;
    if (app::RamHelper::IsLowEndDevice()) return Owner().SetActive(false);
    // The object has to stay active while it fades, so it is switched off only in the callback.
    _fadeTransition->HideScreen([this] { Owner().SetActive(false); });
}

Routine InGameUi::ShowDoubleTapTutorial() {
    co_await engine::Seconds(SharedAppConfig::Tuning().ShowDoubleTapToBoostDelayInSeconds);
    _boostTextTutorial->ShowThenFadeOutAfter(ShowDoubleTapToBoostTextDuration());
}

void InGameUi::HideDoubleTapTutorial() {
    // A tutorial that is not on display is left alone.
    if (_boostTextTutorial->IsActiveAndEnabled()) _boostTextTutorial->StartFadeOutText();
}

void InGameUi::DisableElements() {
    _controlsHud->DisableElements();
    _boostTextTutorial->Owner().SetActive(false);
}

void InGameUi::SetupControls() {
    // Clears the previous scheme first, so that a change of type or side cannot leave two sets of
    // controls on screen. The tutorial text goes with it, also when the player swaps sides.
    DisableElements();
    if (SharedAppConfig::IsFeatureOn(EnableFeatureConstants::SpeedBurstProgressBar)) {
        const BoostTypeController* boosts = BoostTypeHelper::GetPlayerBoostTypeController();
        // Without a boost controller the slider is hidden. With the feature off, its state is not
        // touched at all.
        _speedBurstSlider->SetActive(boosts && boosts->isBoostActive(BoostType::Speed));
    }

    currentControlType = GlobalGameSettings::Instance->MovementControlType();
    // Each type enables its own layout; a value outside these four would leave the controls
    // disabled by the call above.
    switch (currentControlType) {
        case MovementControlType::FixedJoystick: return _controlsHud->SetControlsUIFixedJoystick();
        case MovementControlType::FloatingJoystick: return _controlsHud->SetControlsUIFloatingJoystick();
        case MovementControlType::TouchFollow: return _controlsHud->SetControlsUITouchFollow();
        case MovementControlType::Arrow: return _controlsHud->SetControlsUIArrow();
    }
}

void InGameUi::SwapControls() {
    using enum player::ControlsPosition;
    GlobalGameSettings& settings = *GlobalGameSettings::Instance;
    // Any position other than left-handed becomes left-handed, so repeated swaps alternate between
    // the two sides.
    settings.SetControlsPosition(settings.ControlsPosition() == LeftHanded ? RightHanded : LeftHanded);
    SetupControls();
}

// Null both when there is no controller and when its quest is not ongoing, so the two update
// methods need a single test.
skins::SkinQuestInGameTaskTextController* InGameUi::OngoingQuestText() const {
    skins::SkinQuestInGameTaskTextController* text = skins::SkinQuestInGameTaskTextController::Current;
    return text && text->IsQuestOngoing ? text : nullptr;
}

void InGameUi::TryToUpdateSkinQuestScoreTaskText() {
    if (auto* text = OngoingQuestText()) text->UpdateScoreTaskTextIfNeeded();
}

void InGameUi::TryToUpdateSkinQuestKillTaskText() {
    if (auto* text = OngoingQuestText()) text->UpdateKillTaskTextIfNeeded();
}

void InGameUi::ShowLeaderboard() {
    _inGameLeaderboard->ShowView();
}

void InGameUi::HideLeaderboard() {
    _inGameLeaderboard->HideView();
}

}  // namespace game
