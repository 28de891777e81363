/*
 * Runs the title layout of the main menu, whose start panel holds either the tutorial start or the
 * sync start. OnEnable picks one by whether a first game has been played, and the two Enable
 * methods can change that later. The panel slides vertically while the base class fades the whole
 * menu. Unlike the other layout, this one deactivates its own object at the end of the slide-out,
 * before the chosen action runs.
 */
#include "ui/menus/main_menu/classic_end_menu_ui.h"

#include "app/animation/tween.h"
#include "engine/ui/controls/button.h"
#include "game/match/game_state.h"
#include "player/profile/local_user.h"
#include "sdk/identity/halvane_sdk_center.h"
#include "ui/menus/menu_support.h"
#include "ui/shell/ui_manager.h"

namespace ui {

namespace {

// The panel waits at y 500 and travels 420 down, which leaves it open at 80.
constexpr Vec2 startPanelClosePosition{0, 500};
constexpr float StartPanelTravel = 420;

}  // namespace

void ClassicEndMenuUI::Awake() {
    Current = this;
    EndMenuUI::Awake();
}

void ClassicEndMenuUI::OnEnable() {
    EndMenuUI::OnEnable();
    const bool hasPlayed = player::LocalUser::HasPlayedFirstGame();
    StartPanelUI->SetActive(true);
    _tutorialStart->SetActive(!hasPlayed);
    _syncStart->SetActive(hasPlayed);
    // The picker leads on to the main menu, which would end the wait without the profile's data.
    SetShown(settingsLanguageButton, !UImanager::IsWaitingForCloudDownload());
    _tutorialButton->SetInteractable(true);
    _syncButton->SetInteractable(true);
}

void ClassicEndMenuUI::OnDisable() {
    if (_syncButton) _syncButton->SetInteractable(false);
    if (_tutorialButton) _tutorialButton->SetInteractable(false);
    EndMenuUI::OnDisable();
}

void ClassicEndMenuUI::SetButtonsTransition(engine::Transition transition) {
    for (engine::Button* button : {playButton, unlockSkinButton}) {
        if (button) button->transition = transition;
    }
}

void ClassicEndMenuUI::StartSync() {
    sdk::HalvaneHelper::DidSyncProfileDataFromLandingPage = true;
    // A download that fails at once brings the menu back inside the call, so it has to go first.
    Owner().SetActive(false);
    OnStartSyncing.Invoke();
}

void ClassicEndMenuUI::EnableTutorialStart() {
    if (_syncStart->ActiveInHierarchy()) return;
    _tutorialButton->SetInteractable(true);
    _tutorialStart->SetActive(true);
}

// The tutorial start goes off before the sync start comes on, so the two never show together. From
// then on EnableTutorialStart returns early.
void ClassicEndMenuUI::EnableSyncStart() {
    _tutorialButton->SetInteractable(false);
    _tutorialStart->SetActive(false);
    _syncButton->SetInteractable(true);
    _syncStart->SetActive(true);
}

void ClassicEndMenuUI::ResetMenuUI() {
    EndMenuUI::ResetMenuUI();
    Place(startPanelTransform, startPanelClosePosition);
}

Routine ClassicEndMenuUI::StartShowMenuAnimation() {
    app::Tween::AnimateMoveAnchoredYPos(startPanelTransform, -StartPanelTravel, SlideTime);
    co_await FadeTo(1);
    StartPanelUI->SetActive(true);
}

Routine ClassicEndMenuUI::StartHideMenuAnimation(Callback next) {
    // Both ways out share one routine. ShowNext is wrapped into the callback so that the base
    // class's flags are cleared before the chosen action runs.
    return StartHideMenuAnimationWithCallback([this, next] { ShowNext(next); });
}

Routine ClassicEndMenuUI::StartHideMenuAnimationWithCallback(Callback callback) {
    app::Tween::AnimateMoveAnchoredYPos(startPanelTransform, StartPanelTravel, SlideTime);
    co_await FadeTo(0);
    // Deactivating comes before the callback: if the callback activates this menu again, it stays
    // visible. OnDisable has also run by then, which resets the leaving state.
    Owner().SetActive(false);
    if (callback) callback();
}

}  // namespace ui
