/*
 * Turns the app's state into what is on screen. Each setting of the state hides the screens, then
 * picks the one for the state, directly or through the popup queue, and passes states it does not
 * know on to the live event part. Hiding can itself change the state, so a flag holds back the
 * nested call and the outer one shows the state that results. The remaining methods create the
 * tutorials on demand, or pass popups, scores and stats on to their owners.
 */
#include "ui/shell/ui_manager.h"
#include "ui/shell/app_update_manager.h"

#include "analytics/log_manager.h"
#include "app/prefs/prefs_manager.h"
#include "devtools/cheats/new_cheat_manager.h"
#include "engine/input/input.h"
#include "engine/scene/templates.h"
#include "game/boss/killable_reaper_tutorial_manager.h"
#include "game/hud/in_game_leaderboard.h"
#include "game/hud/in_game_ui.h"
#include "game/match/core_game_controller.h"
#include "game/view/camera_controller.h"
#include "liveevents/popups/live_event_popups.h"
#include "player/reset/game_reset_helper.h"
#include "sdk/access/access_api.h"
#include "sdk/identity/halvane_sdk_center.h"
#include "ui/menus/main_menu/classic_end_menu_ui.h"
#include "ui/menus/results/ui_stats_menu.h"
#include "ui/menus/tutorial/ui_tutorial.h"
#include "ui/shell/popups/popups_manager.h"
#include "ui/shell/screens.h"

namespace ui {

using analytics::LogManager;
using analytics::UISource;
using game::CoreGameController;
using game::gameState;
using namespace screens;

void UImanager::Awake() {
    current = this;
    // The leaderboard is not among the described fields, so it has to be looked up inside the
    // match screen.
    inGameLeaderboard = PartOf<game::InGameLeaderboard>(inGameMenu);
}

void UImanager::onStateChanged() {
    // Putting a popup away brings up the next one in the queue, whose state lands here while the screens are still
    // being put away; it is shown once they are, or they would hide it unseen and leave the game in its state.
    if (_isHidingScreens) return;
    // Before the popup on screen is hidden, which would bring up the next.
    if (CoreGameController::CurrentState() == gameState::inGame && PopupsManager::Instance)
        PopupsManager::Instance->ClearQueue();

    _isHidingScreens = true;
    engine::Guarded("hiding the screens", [&] { DisableUIElements(); });
    _isHidingScreens = false;
    // The state is read only after the hiding. If state A was set and hiding a popup brings up
    // another that sets B, the nested call returns early and B is read and shown here.
    const gameState state = CoreGameController::CurrentState();
    // Off for every state; ShowMatch turns it on again, so this has to come before the screen is
    // shown.
    engine::Input::SetMultiTouchEnabled(false);
    // These are the two states whose branch in ShowScreen brings the button up, so hiding it for
    // them first would be wasted.
    const bool hasAccessButton = state == gameState::onEndMenu || state == gameState::onSettingsMenu;
    if (const auto& center = sdk::HalvaneSdkCenter::Current; center && !hasAccessButton) {
        center->AccessApi().HideHalvaneAccessButton();
    }
    engine::Guarded("showing a screen", [&] { ShowScreen(state); });
    // This takes the same state as ShowScreen, so the watch fits the screen just chosen, and it
    // ends when the state has none to watch.
    WatchEventMarks(state);
    liveevents::LiveEventUIManager::UpdateUI();
}

// Screens with a disable of their own are put away through it, the plain ones by switching their
// object off. Both kinds may be absent.
void UImanager::DisableUIElements() {
    if (classicEndMenu) classicEndMenu->Disable();
    if (auto* menu = PartOf<EndMenuUI>(centerBannerEndMenu)) menu->Disable();
    if (game::InGameUi::current) game::InGameUi::current->disable();
    if (UItutorial::Current) UItutorial::Current->disable();
    if (UIupdate::current) UIupdate::current->disable();
    if (UIstatsmenu::Current) UIstatsmenu::Current->Disable();
    // The tutorial's field is used instead of TutorialInSettings(), which would create the
    // tutorial just to hide it.
    Hide({_tutorialInSettings, updatedSettingsMenu, loadingUI, skinMenuUI, controlModeUI, leaderboardUI, reviveUI,
          reviveWhoKilledYouUI, unlockedSkinsUI});
    HideLiveEventScreens();
    Hide({ObjectOf(inGameLeaderboard), changeLanguageUI});
    if (killableReaperTutorialUI) killableReaperTutorialUI->Hide();
}

// Show puts a screen up at once, while Queue lets its popup wait until the one on screen is
// dismissed. A screen passed without a name is not logged by either.
void UImanager::ShowScreen(gameState state) {
    using enum gameState;
    switch (state) {
        case inGame: return ShowMatch();
        case onEndMenu: return ShowMainMenu();
        case onTutorial: return Show(&Tutorial(), UISource::TutorialPage);
        case onTutorialInSettings: return Show(&TutorialInSettings());
        case onStatsMenu: return Show(statsMenu, UISource::StatsMenu);
        case onSettingsMenu: Show(updatedSettingsMenu, UISource::SettingsMenu); return ShowHalvaneButton();
        case onRescueMenu: return Queue(reviveUI, UISource::ReviveMenu);
        case onLoadingMenu: return ShowLoadingUI();
        case onSkinMenu: return Show(skinMenuUI, UISource::SkinMenu);
        case onControlModeMenu: return Show(controlModeUI, UISource::ControlModesMenu);
        case onLeaderboardMenu: return Show(leaderboardUI, UISource::Leaderboard);
        case onUnlockedSkins: return Queue(unlockedSkinsUI);
        case onKillableReaperTutorial: return killableReaperTutorialUI->ShowTutorial();
        case onChangeLanguagePopup: return Show(changeLanguageUI, UISource::LangaugeMenu);
        // Logged as an interaction with the game reset instead of as a screen shown, so no name
        // goes to Show.
        case onGameResetConfirmationPopup:
            Show(gameResetConfirmationPopup);
            if (LogManager* log = LogManager::SharedInstance) {
                log->LogUIInteractionEvent(UISource::GameReset, analytics::UIInteraction::Show);
            }
            return;
        case onFeatureTogglePopup: return Show(featureToggleUI);
        case onHalvaneProfileSwitching: return ShowProfileSwitch();
        case onHalvaneProfileInitialLogin: return EnableDownloadingDataOverlay();
        // States unknown there as well show nothing, which leaves the screen as the hiding left
        // it.
        default: return ShowLiveEventScreen(state);
    }
}

void UImanager::ShowMatch() {
    const devtools::NewCheatManager* cheats = devtools::NewCheatManager::Current;
    // Without a cheat manager the interface counts as visible.
    const bool isUIVisible = !cheats || cheats->IsUIVisible();
    const CoreGameController& match = *CoreGameController::current;

    // It may still be fading out, and would then switch itself off in the match.
    Hide({inGameMenu});
    Show(inGameMenu, UISource::InGameUI);
    if (inGameLeaderboard) {
        inGameLeaderboard->Owner().SetActive(isUIVisible);
        // Set up even while it is switched off by the cheat, so it has its data source, formatter
        // and colours whenever it is switched on.
        inGameLeaderboard->Initialize(
            {std::make_shared<game::SinglePlayerInGameLeaderboardDatasource>(match.GameType()),
             std::make_shared<game::DefaultInGameLeaderboardItemsFormatter>(),
             std::make_shared<game::SinglePlayerInGameLeaderboardColorSettings>()});
        // Any other kind of restart keeps the checkpoints already logged.
        if (match.RestartType == game::RestartType::normal) inGameLeaderboard->ResetProgressCheckpointLogging();
    }
    if (!isUIVisible) game::cameraController::current->HideSnakeNames();
    engine::Input::SetMultiTouchEnabled(true);
}

void UImanager::ShowMainMenu() {
    DisableHalvaneTransitionOverlay();
    ShowHalvaneButton();
    EndMenuUI* menu = GetActiveEndMenu();
    // Recorded before the menu is activated, so code that runs on its activation already finds the
    // right type.
    if (menu) EndUIHelper::currentMainMenuType = menu->menuType();
    Show(ObjectOf(menu), UISource::MainMenu);
}

void UImanager::ShowProfileSwitch() {
    // Until a cloud save has been downloaded once, a switch looks like a first login: it gets the
    // downloading overlay and no launch is logged.
    if (!app::PrefsManager::HasDownloadedCloudSaveOnce()) return EnableDownloadingDataOverlay();
    EnableProfileSwitchingOverlay();
    if (LogManager* log = LogManager::SharedInstance) {
        log->LogAppLaunch(analytics::AppLaunchType::Fresh, analytics::AppLaunchMethod::HalvaneProfileSwitch);
    }
}

engine::SceneObject& UImanager::Tutorial() {
    // The instance is kept and used again; another is made only when the reference is empty.
    if (!_tutorial) _tutorial = &engine::Instantiate(engine::LoadTemplate("menus/tutorialUI"), &Owner());
    return *_tutorial;
}

engine::SceneObject& UImanager::TutorialInSettings() {
    if (!_tutorialInSettings) {
        _tutorialInSettings = &engine::Instantiate(engine::LoadTemplate("menus/InSettingsTutorial"), &Owner());
    }
    return *_tutorialInSettings;
}

EndMenuUI* UImanager::GetActiveEndMenu() const {
    // Either menu may be absent, so callers have to expect null.
    return EndUIHelper::ShouldShowClassicEndUI() ? classicEndMenu.Get() : PartOf<EndMenuUI>(centerBannerEndMenu);
}

bool UImanager::IsMenuBeingHidden() const {
    const EndMenuUI* menu = GetActiveEndMenu();
    return menu && menu->IsMenuHidingAnimationPlaying;
}

void UImanager::ShowOrQueuePopup(IPopup* popup) {
    // The popup waits when another is on screen. ShowPopup below does not queue it, so there it
    // can be dropped instead.
    PopupsManager::Instance->ShowOrAddToQueue(popup);
}

void UImanager::ShowPopup(IPopup* popup) {
    PopupsManager::Instance->ShowPopup(popup);
}

void UImanager::ShowLoadingUI() {
    Show(loadingUI);
}

void UImanager::HideLoadingUI() {
    Hide({loadingUI});
}

void UImanager::ShowHalvaneButton() {
    // The exchange reads the flag and clears it in one step: with the flag set, the first call
    // returns here and the second shows the button. The flag is used up even when there is no
    // center.
    if (std::exchange(player::GameResetHelper::SuppressHalvaneButtonInLandingPage, false)) return;
    if (const auto& center = sdk::HalvaneSdkCenter::Current) center->AccessApi().ShowHalvaneAccessButton();
}

void UImanager::updateScore(int value) {
    if (const auto& display = game::InGameUi::current) {
        display->updateScore(value);
        display->TryToUpdateSkinQuestScoreTaskText();
    }
    // Raised also when there is no match interface, so listeners do not depend on one.
    onPlayerScoreUpdate.Invoke(value);
}

void UImanager::UpdateStatText(player::MetricType metricType, const player::MetricValue& metricValue) {
    // The menu is activated first so that it can take the text. No name is passed, so analytics
    // does not count this as a visit.
    if (!UIstatsmenu::Current) Show(statsMenu);
    UIstatsmenu::Current->OnUpdateStatText(metricType, metricValue);
}

void UImanager::UpdateStatsUI(bool showReviveButton) {
    UIstatsmenu::Current->UpdateUI(showReviveButton);
}

}  // namespace ui
