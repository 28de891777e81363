/*
 * Runs a three-page introduction as a small state machine whose state is the page in view. The
 * arrows and the back button go through SetState, which stores the state in the profile, shows the
 * matching page and reports the step. Reaching the finished state calls Finish, which saves the
 * completion and fades the screen out, and EndTutorial then starts a match or opens the main menu.
 * Awake has to find the fade transition before Initialize or Finish can use it.
 */
#include "ui/menus/tutorial/ui_tutorial.h"

#include "analytics/analytics_manager.h"
#include "analytics/log_manager.h"
#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "app/device/device_info.h"
#include "core/device/device_spy.h"
#include "engine/base/clock.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "game/match/core_game_controller.h"
#include "player/profile/local_user.h"
#include "sdk/telemetry/in_game_event.h"
#include "ui/menus/menu_support.h"
#include "ui/sound_manager.h"
#include "ui/widgets/animation/canvas_fade_transition.h"

namespace ui {

using analytics::AnalyticsManager;
using analytics::HalvaneEventName;
using analytics::LogManager;
using player::LocalUser;

namespace {

void ReportStart() {
    if (AnalyticsManager::Current) AnalyticsManager::Current->onTutorialStart();
    if (LogManager::SharedInstance) LogManager::SharedInstance->LogTutorialStart();
    const sdk::FirstTimeUserExperienceStart event;
    ReportMilestone(HalvaneEventName::FirstTimeUserExperienceStart, event, event.name);
}

// Relies on the states being numbered in page order from 0: onPage3 is 2, and one step on is 3,
// finished. Nothing is checked here, so callers must rule out a step past either end.
tutorialState Step(tutorialState state, int pages) {
    return static_cast<tutorialState>(static_cast<int>(state) + pages);
}

void SetHeight(engine::Text* text, float height) {
    if (text) text->Transform().SetLength(engine::AxisY, height);
}

}  // namespace

void UItutorial::Awake() {
    Current = this;
    _fadeTransition = Owner().GetComponent<CanvasFadeTransition>();
}

void UItutorial::Start() {
    SetArrowButtonsTransitionToAnimation(!app::RamHelper::IsLowEndDevice());
    // Set before Initialize, which would otherwise return after choosing the page, without the
    // fade or the clock.
    _returnToEndUI = true;
    Initialize();
    // Set last. OnEnable also runs ahead of Start on the first showing, and must leave Initialize
    // to Start that time.
    _hasStarted = true;
}

void UItutorial::OnEnable() {
    app::BackButtonService::TryToRegisterAction(this, false);
    // On later showings Start does not run again, so the return to page one happens here.
    if (_hasStarted) Initialize();
    if (core::DeviceSpy::IsTablet()) ApplyTabletLayout();
}

void UItutorial::OnDisable() {
    app::BackButtonService::TryToUnregisterAction(this);
}

void UItutorial::Initialize() {
    SetState(tutorialState::onPage1);
    if (!_returnToEndUI) return;
    _fadeTransition->ShowScreen();
    StartTutorial();
    if (LogManager::SharedInstance) LogManager::SharedInstance->LogShowScreen(analytics::ScreenName::Tutorial);
}

void UItutorial::ApplyTabletLayout() {
    SetHeight(Page1TutorialTextTransform, 615);
    SetHeight(Page1TutorialTextJoystickTransform, 100);
    SetHeight(Page1TutorialTextBoostTransform, 100);
    if (!Page1TutorialTextBoostTransform) return;
    // Best fit picks a size of its own, so it is turned off for the fixed size to hold.
    Page1TutorialTextBoostTransform->bestFit = false;
    Page1TutorialTextBoostTransform->fontSize = 24;
}

void UItutorial::StartTutorial() {
    // Finish subtracts this from the same clock to report how long the tutorial took.
    startTime = engine::Time::RealNow();
}

void UItutorial::SetArrowButtonsTransitionToAnimation(bool isAnimated) {
    for (engine::Button* arrow :
         {pageOneRightButton, pageTwoLeftButton, pageTwoRightButton, pageThreeLeftButton, pageThreeRightButton}) {
        arrow->transition = isAnimated ? engine::Transition::Animation : engine::Transition::ColorTint;
    }
}

tutorialState UItutorial::State() {
    // Reads the profile, whereas the arrows step from _shownState. A profile replaced midway
    // therefore does not make them jump to another page.
    return static_cast<tutorialState>(LocalUser::TutorialState());
}

void UItutorial::SetState(tutorialState state) {
    LocalUser::SetTutorialState(static_cast<int>(state));
    _shownState = state;
    // The finished state equals none of the three, so all pages are already off when the fade out
    // begins.
    page1->SetActive(state == tutorialState::onPage1);
    page2->SetActive(state == tutorialState::onPage2);
    page3->SetActive(state == tutorialState::onPage3);
    if (state == tutorialState::onPage1) ReportStart();
    // Finish runs before the step is logged, so the end of the tutorial is logged ahead of its
    // last step.
    if (state == tutorialState::finished) Finish();
    if (LogManager::SharedInstance) LogManager::SharedInstance->LogTutorialStep(engine::EnumName(state));
}

void UItutorial::nextState() {
    // A tap can still arrive during the fade out. Without this check it would step from 3 to 4,
    // which is no state.
    if (_shownState == tutorialState::finished) return;
    PlayButtonTap();
    SetState(Step(_shownState, 1));
}

void UItutorial::previousState() {
    // Page one has nothing before it, and a step back from finished would bring page three up
    // again during the fade out.
    if (_shownState == tutorialState::onPage1 || _shownState == tutorialState::finished) return;
    PlayButtonTap();
    SetState(Step(_shownState, -1));
}

void UItutorial::Finish() {
    if (AnalyticsManager::Current) AnalyticsManager::Current->onTutorialEnd();
    LocalUser::SetHasCompletedTutorial(true);
    // Saved before the fade, so that a player who quits while it runs still counts as done.
    LocalUser::SaveChanges();
    const sdk::FirstTimeUserExperienceStepComplete event(
        1, "Tutorial Complete", "Player has completed the tutorial and are starting their first game");
    ReportMilestone(HalvaneEventName::FirstTimeUserExperienceStepComplete, event, event.name);
    if (LogManager::SharedInstance) LogManager::SharedInstance->LogTutorialEnd(engine::Time::RealNow() - startTime);
    _fadeTransition->HideScreen([this] { EndTutorial(); });
}

void UItutorial::EndTutorial() {
    if (IsNewPlayerTutorial && app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::StartGameAfterTutorial)) {
        // Cleared before the match starts, so that opening the tutorial again later leads to the
        // main menu.
        IsNewPlayerTutorial = false;
        game::CoreGameController::current->StartGame(game::GameType::Normal);
    } else {
        game::CoreGameController::current->SetState(game::gameState::onEndMenu);
    }
}

}  // namespace ui
