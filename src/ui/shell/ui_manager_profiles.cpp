// The router's part in signing in, switching profiles and waiting for the cloud save.

#include "app/auth/access_token.h"
#include "app/auth/authentication_manager.h"
#include "game/boosts/boost_type_controller.h"
#include "game/match/core_game_controller.h"
#include "player/cloud/cloud_save_manager.h"
#include "player/profile/load_local_user_command.h"
#include "player/profile/local_user.h"
#include "sdk/identity/halvane_sdk_center.h"
#include "sdk/identity/halvane_sdk_event_bridge.h"
#include "ui/menus/main_menu/classic_end_menu_ui.h"
#include "ui/shell/launch/loading_spinner_with_text_ui_controller.h"
#include "ui/shell/screens.h"
#include "ui/shell/ui_manager.h"

namespace ui {

using game::CoreGameController;
using game::gameState;
using sdk::HalvaneSdkEventBridge;

// The six events bound here are the ones OnDisable releases. A new one needs a line in both
// methods, or the router would go on answering it while disabled.
void UImanager::OnEnable() {
    HalvaneSdkEventBridge::OnProfileSwitched.Add(this, &UImanager::OnHalvaneProfileSwitched);
    HalvaneSdkEventBridge::OnAccessFailed.Add(this, &UImanager::OnHalvaneSignOut);
    HalvaneSdkEventBridge::OnAccessOk.Add(this, &UImanager::OnHalvaneAccessOk);
    ClassicEndMenuUI::OnStartSyncing.Add(this, &UImanager::OnStartSyncing);
    player::LoadLocalUserCommand::OnUserLoadedEvent.Add(this, &UImanager::OnLoadedCurrentUser);
    player::CloudSaveManager::OnCloudSaveDownloadFinished.Add(this, &UImanager::OnCloudSaveDownloadFinished);
}

void UImanager::OnDisable() {
    HalvaneSdkEventBridge::OnProfileSwitched.RemoveAll(this);
    HalvaneSdkEventBridge::OnAccessFailed.RemoveAll(this);
    HalvaneSdkEventBridge::OnAccessOk.RemoveAll(this);
    ClassicEndMenuUI::OnStartSyncing.RemoveAll(this);
    player::LoadLocalUserCommand::OnUserLoadedEvent.RemoveAll(this);
    player::CloudSaveManager::OnCloudSaveDownloadFinished.RemoveAll(this);
}

// The game state itself serves as the flag for the wait, so there is no field to keep in step. Any
// change to another state ends the wait, and OnCloudSaveDownloadFinished then does nothing.
bool UImanager::IsWaitingForCloudDownload() {
    const gameState state = CoreGameController::CurrentState();
    return state == gameState::onHalvaneProfileSwitching || state == gameState::onHalvaneProfileSignedOut ||
           state == gameState::onHalvaneProfileInitialLogin;
}

void UImanager::EnableProfileSwitchingOverlay() {
    halvaneTransitionOverlay->Show("SwitchingProfileText");
}

void UImanager::EnableDownloadingDataOverlay() {
    halvaneTransitionOverlay->Show("DownloadingDataText");
}

void UImanager::DisableHalvaneTransitionOverlay() {
    halvaneTransitionOverlay->Hide();
}

// OnLoadedCurrentUser acts only in the state set here, so a user load that ends before this event
// is ignored.
void UImanager::OnHalvaneProfileSwitched() {
    CoreGameController::current->SetState(gameState::onHalvaneProfileSwitching);
}

// Bound to OnAccessFailed, so a failed access is treated as a sign-out. The overlay stays until
// something calls DisableHalvaneTransitionOverlay.
void UImanager::OnHalvaneSignOut() {
    EnableProfileSwitchingOverlay();
    CoreGameController::current->SetState(gameState::onHalvaneProfileSignedOut);
}

void UImanager::OnHalvaneAccessOk() {
    const gameState state = CoreGameController::CurrentState();
    if (state == gameState::onEndMenu || state == gameState::onSettingsMenu) ShowHalvaneButton();
}

void UImanager::OnStartSyncing() {
    // A waiting state that is already set is kept below. During a profile switch the state thus
    // stays onHalvaneProfileSwitching, which OnLoadedCurrentUser still needs to see.
    EnableDownloadingDataOverlay();
    // Only in a waiting state is the end of a download, or giving up on it, announced and heeded.
    if (!IsWaitingForCloudDownload()) CoreGameController::current->SetState(gameState::onHalvaneProfileInitialLogin);
    // Without a login no download starts, so none would end.
    if (!app::AccessToken::CurrentAccessToken()) Invoke(&UImanager::OnCloudSaveDownloadFinished, 0);
}

void UImanager::OnLoadedCurrentUser(bool success) {
    if (CoreGameController::CurrentState() != gameState::onHalvaneProfileSwitching) return;
    if (!app::AccessToken::CurrentAccessToken()) return CoreGameController::current->SetState(gameState::onEndMenu);

    DisableHalvaneTransitionOverlay();
    classicEndMenu->Owner().SetActive(true);
    // The state stays onHalvaneProfileSwitching on this path, with or without success, so the end
    // of a cloud download is still heeded afterwards.
    if (!success) classicEndMenu->EnableSyncStart();
}

void UImanager::OnCloudSaveDownloadFinished() {
    // The state is tested again because it may have changed between the Invoke in OnStartSyncing
    // and this call. Leaving here keeps the landing page flag for a later call.
    if (app::AuthenticationManager::ShouldReLogin() || !IsWaitingForCloudDownload()) return;

    // Reading the flag also clears it, so one sync from the landing page can start at most one
    // game. It is cleared even when the tutorial is done and the end menu follows.
    const bool cameToPlay = std::exchange(sdk::HalvaneHelper::DidSyncProfileDataFromLandingPage, false);
    if (!cameToPlay || player::LocalUser::HasCompletedTutorial()) {
        return CoreGameController::current->SetState(gameState::onEndMenu);
    }
    DisableHalvaneTransitionOverlay();
    // Reached only by a player who came from the landing page and has not completed the tutorial.
    // The boosts are set before StartGame, so the setting is in place when the match begins.
    game::BoostTypeHelper::GetPlayerBoostTypeController()->SetEnabledBoostType(game::BoostType::AllBoosts, false);
    CoreGameController::current->StartGame(game::GameType::Normal);
}

}  // namespace ui
