/*
 * Shows one page object out of a list at a time and moves between pages on taps. ShowOnly does the
 * switching for both paged guides and for the widget hints, and the guides keep their dots and
 * their back arrow in step with the page number. TutorialPageController ends by calling whoever
 * set its callback, while the two settings screens switch themselves off and set the next game
 * state.
 */
#include "ui/menus/tutorial/tutorial_pages.h"

#include "app/device/ios_helper.h"
#include "core/device/device_spy.h"
#include "engine/ui/graphics/image.h"
#include "game/match/core_game_controller.h"
#include "ui/sound_manager.h"

namespace ui {

using app::BackButtonService;
using game::gameState;

namespace {

// Matches no index, so ShowOnly hides every page.
constexpr int NoPage = -1;

void ShowOnly(const std::vector<Ref<engine::SceneObject>>& pages, int shownIndex) {
    for (int index = 0; index < std::ssize(pages); ++index) pages[index]->SetActive(index == shownIndex);
}

void LeaveFor(engine::SceneObject& screen, gameState state) {
    // The screen goes off first, so that its OnDisable can give up the back button before the next
    // state takes over.
    screen.SetActive(false);
    game::CoreGameController::current->SetState(state);
}

}  // namespace

// A number outside the row leaves all dots unselected.
void TutorialPageDots::SetPage(int pageNumber) {
    for (int index = 0; index < std::ssize(_dots); ++index) {
        _dots[index]->SetSprite(index == pageNumber ? _selectedCircle : _notSelectedCircle);
    }
}

void TutorialPageController::ShowFirstPage() {
    currentPage = 0;
    _frame->SetActive(true);
    ChangePage();
    // Being shown twice must not register it twice.
    BackButtonService::TryToUnregisterAction(this);
    BackButtonService::TryToRegisterAction(this, false);
}

void TutorialPageController::ChangePage() {
    ShowOnly(_pages, currentPage);
    if (_tutorialPageDots) _tutorialPageDots->SetPage(currentPage);
    _previousButton->SetActive(!IsFirstPage());
}

void TutorialPageController::HandleNextTap() {
    PlayButtonTap();
    // The page number moves before the test. With three pages, a tap on page 2 makes it 3, which
    // ends the tutorial; it stays at 3 until ShowFirstPage sets it back.
    if (++currentPage < std::ssize(_pages)) {
        ChangePage();
    } else {
        FinishTutorial();
    }
}

void TutorialPageController::HandlePreviousTap() {
    PlayButtonTap();
    if (IsFirstPage()) return;
    --currentPage;
    ChangePage();
}

void TutorialPageController::FinishTutorial() {
    // The pages are hidden before the callback runs, so a callback that shows them again is not
    // undone. The callback is tested because calling an empty std::function throws.
    HideUI();
    if (onTutorialFinished) onTutorialFinished();
}

void TutorialPageController::HideUI() {
    ShowOnly(_pages, NoPage);
    _frame->SetActive(false);
    BackButtonService::TryToUnregisterAction(this);
}

void TutorialPageController::OnBackButtonPressed() {
    // On the first page the back button does nothing, so it cannot close the tutorial.
    if (!IsFirstPage()) HandlePreviousTap();
}

void InSettingsTutorial::OnEnable() {
    SetNewActivePage(0);
    BackButtonService::TryToRegisterAction(this, false);
}

void InSettingsTutorial::OnDisable() {
    BackButtonService::TryToUnregisterAction(this);
}

void InSettingsTutorial::SetNewActivePage(int index) {
    _activePageIndex = index;
    ShowOnly(_pages, index);
    _dotMenu->SetPage(index);
    _leftButton->SetActive(index != 0);
}

void InSettingsTutorial::OnLeftButtonPressed() {
    SetNewActivePage(std::max(_activePageIndex - 1, 0));
}

void InSettingsTutorial::OnRightButtonPressed() {
    // With four pages, index 2 moves on to 3, and index 3 leaves for the main menu.
    if (_activePageIndex + 1 < std::ssize(_pages)) {
        SetNewActivePage(_activePageIndex + 1);
    } else {
        LeaveFor(Owner(), gameState::onEndMenu);
    }
}

void InSettingsTutorial::OnQuitButtonPressed() {
    LeaveFor(Owner(), gameState::onSettingsMenu);
}

void WidgetTutorial::SetTutorialActive(int index) {
    ShowOnly(Tutorials, index);
}

void FixBugsTutorialUI::OnEnable() {
    IpadTutorial->SetActive(core::DeviceSpy::IsTablet());
    IphoneTutorial->SetActive(!core::DeviceSpy::IsTablet());
}

void FixBugsTutorialUI::OnNotNowPressed() {
    LeaveFor(Owner(), gameState::onSettingsMenu);
}

void FixBugsTutorialUI::OnGoToSettingsPressed() {
    // This screen is left active while the system settings open.
    app::iOSHelper::OpenAppSettings();
}

}  // namespace ui
