/*
 * Shows the steering schemes, highlights one and stores it on OK. Enabling the object reads the
 * setting into _controlType, the select handlers change only that field, and OnControlModeChoose
 * writes it back. Opening and closing are timed routines, except on a low-end device, which skips
 * them. Both ways of closing end by changing the match state.
 */
#include "game/controls/control_mode_controller.h"

#include "analytics/log_manager.h"
#include "app/device/device_info.h"
#include "engine/describe/enum_names.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/ui_tweens.h"
#include "game/match/core_game_controller.h"
#include "player/settings/global_game_settings.h"
#include "ui/sound_manager.h"

namespace game {
namespace {

using analytics::LogManager;
using app::RamHelper;
using engine::Seconds;
using engine::Tweens;
using player::GlobalGameSettings;
using player::MovementControlType;

constexpr float selctedAlpha = 1;
constexpr float unselectedAlpha = 0.4f;
constexpr Color selectedColor = Color::FromBytes({32, 181, 178, 59});
constexpr Color unselectedColor = Color::FromBytes({72, 127, 122, 255});
constexpr Vec3 selectedScale{1, 1, 1};
constexpr Vec3 unselectedScale{0.7f, 0.7f, 1};

// The background flies in as a thin bar, and then opens.
constexpr Vec3 OffScreen{-800, 0, 0};
constexpr Vec3 ThinBar{1, 0.05f, 1};

// Styles one option either way, so calling it for each option also clears the previous highlight.
void ShowChoice(bool isSelected, engine::CanvasGroup& chosen, engine::Image& background, engine::SceneObject& corner) {
    chosen.alpha = isSelected ? selctedAlpha : unselectedAlpha;
    chosen.Owner().SetLocalScale(isSelected ? selectedScale : unselectedScale);
    background.color = isSelected ? selectedColor : unselectedColor;
    background.sprite = nullptr;
    corner.SetActive(isSelected);
}

void Fade(engine::CanvasGroup* group, float alpha, float seconds) {
    // Closing may begin while the opening fades still run, and two fades on one group would both
    // write its alpha.
    Tweens::Kill(group);
    engine::UiTweens::Fade(group, alpha, seconds).SetEase(engine::Ease::Linear);
}

}  // namespace

void ControlModeController::OnEnable() {
    Initialize();
    // The first time, Start shows the screen, and on later openings this does. The flag keeps the
    // first opening from being animated and logged twice.
    if (hasStarted) ShowControlModes();
    app::BackButtonService::TryToRegisterAction(this, true);
}

void ControlModeController::OnDisable() {
    app::BackButtonService::TryToUnregisterAction(this);
}

void ControlModeController::Start() {
    OKButton->transition = RamHelper::IsLowEndDevice() ? engine::Transition::ColorTint : engine::Transition::None;
    hasStarted = true;
    ShowControlModes();
}

void ControlModeController::Initialize() {
    const GlobalGameSettings& settings = *GlobalGameSettings::Instance;
    // A player who has never changed the setting sees the fixed joystick highlighted, whatever the
    // stored type says. As this runs at every enabling, a pick that was not confirmed is forgotten
    // by the next opening.
    SetControlMode(settings.HasChangedMovementControlType() ? settings.MovementControlType()
                                                            : MovementControlType::FixedJoystick);
}

void ControlModeController::SetControlMode(MovementControlType type) {
    _controlType = type;
    ShowChoice(type == MovementControlType::FixedJoystick, *JoystickChosen, *JoystickBG, *JoystickCorner);
    ShowChoice(type == MovementControlType::Arrow, *ArrowChosen, *ArrowBG, *ArrowCorner);
    ShowChoice(type == MovementControlType::TouchFollow, *ClassicChosen, *ClassicBG, *ClassicCorner);
}

void ControlModeController::Select(MovementControlType type) {
    ui::PlayButtonTap();
    SetControlMode(type);
    if (LogManager* log = LogManager::SharedInstance) {
        log->LogSettingsChanged(analytics::SettingsChangedType::ControlMode, engine::EnumName(type));
    }
}

void ControlModeController::OnControlModeChoose() {
    ui::PlayButtonTap();
    GlobalGameSettings::Instance->SetMovementControlType(_controlType);
    HideControlModes();
}

void ControlModeController::ShowControlModes() {
    // ResetScreen makes the groups transparent and only AnimateIn brings them back, so the two are
    // run or skipped together.
    if (!RamHelper::IsLowEndDevice()) {
        ResetScreen();
        StartRoutine(AnimateIn());
    }
    if (LogManager* log = LogManager::SharedInstance) log->LogShowScreen(analytics::ScreenName::ControlModeMenu);
}

void ControlModeController::HideControlModes() {
    if (RamHelper::IsLowEndDevice()) return CloseControlMode();
    // A second press on OK or back during the closing must not start another animation and another
    // change of state.
    if (_closing) return;
    // Stops AnimateIn, whose remaining steps would fade groups back in. It has to come before the
    // next line, or it would stop the closing routine as well.
    StopAllRoutines();
    _closing = StartRoutine(AnimateOut());
}

void ControlModeController::CloseControlMode() {
    CoreGameController::current->SetState(gameState::onEndMenu);
}

// Sets the state that AnimateIn starts from: all four groups invisible, and the background a thin
// bar off to the left.
void ControlModeController::ResetScreen() {
    for (engine::CanvasGroup* group :
         {titleTextCanvasGroup, handednessCanvasGroup, controlPanelCanvasGroup, okButtonCanvasGroup}) {
        group->alpha = 0;
    }
    backgroundImage->SetLocalScale(ThinBar);
    backgroundImage->SetLocalPosition(OffScreen);
}

// The steps overlap. The bar slides from 0 to 0.2 s and starts to open at 0.15, the panel fades in
// from 0.2, the handedness group from 0.25, and the button and title from 0.3. All is in place at
// 0.45 s.
Routine ControlModeController::AnimateIn() {
    Tweens::LocalMove(backgroundImage, Vec3(0), 0.2f);
    co_await Seconds(0.15f);
    Tweens::Scale(backgroundImage, Vec3(1), 0.2f);
    co_await Seconds(0.05f);
    Fade(controlPanelCanvasGroup, 1, 0.2f);
    co_await Seconds(0.05f);
    Fade(handednessCanvasGroup, 1, 0.2f);
    co_await Seconds(0.05f);
    Fade(okButtonCanvasGroup, 1, 0.15f);
    Fade(titleTextCanvasGroup, 1, 0.15f);
}

// Runs the opening backwards. The button and title go at 0 s, the handedness group at 0.05, and
// the panel at 0.1 while the background shrinks. The bar slides out from 0.3 s.
Routine ControlModeController::AnimateOut() {
    Fade(okButtonCanvasGroup, 0, 0.15f);
    Fade(titleTextCanvasGroup, 0, 0.15f);
    co_await Seconds(0.05f);
    Fade(handednessCanvasGroup, 0, 0.15f);
    co_await Seconds(0.05f);
    Fade(controlPanelCanvasGroup, 0, 0.15f);
    Tweens::Scale(backgroundImage, ThinBar, 0.2f);
    co_await Seconds(0.2f);
    Tweens::LocalMove(backgroundImage, OffScreen, 0.1f);
    co_await Seconds(0.1f);
    // Comes last, at 0.4 s, so that the state changes only after the bar has had time to leave.
    CloseControlMode();
}

}  // namespace game
