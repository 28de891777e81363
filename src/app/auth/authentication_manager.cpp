/*
 * Logs the player in with the device's udid and decides what follows: a cloud load, an offline
 * start or another login. Network, profile and access events lead to LoginFlow, which lets one
 * login run at a time. Each request carries an Attempt, and its reply is dropped when the sign-in
 * has changed since. Success publishes the token before listeners are told; failure may lead to
 * the offline routine, which loads the local user. The flags _isAuthenticating and _shouldReLogin
 * tie these steps together across frames.
 */
#include "app/auth/authentication_manager.h"

#include "analytics/log_manager.h"
#include "app/auth/access_token.h"
#include "app/auth/ov_authentication.h"
#include "app/auth/user_identity.h"
#include "app/net/network_availability_manager.h"
#include "app/prefs/prefs_manager.h"
#include "engine/storage/preferences.h"
#include "game/match/core_game_controller.h"
#include "player/cloud/cloud_save_manager.h"
#include "player/cloud/ov_cloudsave.h"
#include "player/profile/load_local_user_command.h"
#include "player/profile/local_user.h"
#include "sdk/identity/halvane_sdk_center.h"
#include "sdk/identity/halvane_sdk_event_bridge.h"
#include "ui/menus/main_menu/classic_end_menu_ui.h"
#include "ui/shell/game_manager.h"
#include "ui/shell/ui_manager.h"

namespace app {
namespace {

using game::gameState;
using sdk::HalvaneSdkEventBridge;

std::string CachedProfileId() {
    const auto& center = sdk::HalvaneSdkCenter::Current;
    return center ? center->GetCachedProfileId().value_or("") : "";
}

void ChangeGameLanguage() {
    if (const auto& center = sdk::HalvaneSdkCenter::Current) center->ChangeGameLanguageImmediately();
}

}  // namespace

void AuthenticationManager::Awake() {
    _isAuthenticating = false;
    _shouldReLogin = false;
    OVAuthentication::PlayerName = &PlayerName;
    OVAuthentication::HashCalculator = HashCalculator;
    player::OVCloudsave::Init(HashCalculator);
    OVAuthentication::Init();
}

void AuthenticationManager::OnEnable() {
    using Self = AuthenticationManager;
    GlobalObserver::AddObserver<OnNetworkConnectionChangedEvent>(this, &Self::OnNetworkConnectionChanged);
    HalvaneSdkEventBridge::OnProfileSwitched.Add(this, &Self::OnHalvaneProfileSwitched);
    HalvaneSdkEventBridge::OnAccessNew.Add(this, &Self::OnHalvaneAccessNew);
    HalvaneSdkEventBridge::OnAccessFailed.Add(this, &Self::OnHalvaneAccessFailed);
    ui::ClassicEndMenuUI::OnStartSyncing.Add(this, &Self::LoadCloudSaveData);
    player::LoadLocalUserCommand::OnUserLoadedEvent.Add(this, &Self::OnUserLoaded);
}

// Mirrors OnEnable: a handler added there must be removed here, or it would still be called while
// the component is disabled.
void AuthenticationManager::OnDisable() {
    using Self = AuthenticationManager;
    GlobalObserver::RemoveObserver<OnNetworkConnectionChangedEvent>(this, &Self::OnNetworkConnectionChanged);
    HalvaneSdkEventBridge::OnProfileSwitched.RemoveAll(this);
    HalvaneSdkEventBridge::OnAccessNew.RemoveAll(this);
    HalvaneSdkEventBridge::OnAccessFailed.RemoveAll(this);
    ui::ClassicEndMenuUI::OnStartSyncing.RemoveAll(this);
    player::LoadLocalUserCommand::OnUserLoadedEvent.RemoveAll(this);
}

void AuthenticationManager::OnNetworkConnectionChanged(const OnNetworkConnectionChangedEvent& event) {
    // A login is tried on reconnecting only when there is no token yet and the player has not been
    // signed out.
    if (!event.IsConnected || _isSignedOut || AccessToken::CurrentAccessToken()) return;
    if (player::LocalUser::HasCompletedTutorial()) LoginFlow(true);
}

void AuthenticationManager::OnHalvaneProfileSwitched() {
    // Makes any login under way outdated. If an attempt began at 3 and this raises the count to 4,
    // its reply no longer matches and AbandonIfOutdated drops it.
    ++_signInChanges;
    _isSignedOut = false;
    AccessToken::SetCurrentAccessToken(nullptr);

    if (game::CoreGameController::IsInState(gameState::onHalvaneProfileSwitching)) return LogInAfterSwitch();
    // The screen router enters that state on this same event, and may be behind us in line.
    CancelInvoke(&AuthenticationManager::LogInAfterSwitch);
    // Any call still queued was cancelled just before, so two switches in quick succession lead to
    // one login.
    Invoke(&AuthenticationManager::LogInAfterSwitch, 0);
}

void AuthenticationManager::LogInAfterSwitch() {
    // The state is tested again because this may run later than the event. With _shouldReLogin
    // set, another login is already due.
    if (!game::CoreGameController::IsInState(gameState::onHalvaneProfileSwitching) || _shouldReLogin) return;
    if (const auto& analytics = analytics::LogManager::SharedInstance) analytics->LogAppQuit();
    LoginFlow(false);
}

void AuthenticationManager::OnHalvaneAccessNew() {
    // The sign-in count stays as it is, so this event does not make a login under way outdated.
    _isSignedOut = false;
    if (game::CoreGameController::IsInState(gameState::onHalvaneProfileSignedOut)) LoginFlow(false);
}

void AuthenticationManager::OnHalvaneAccessFailed() {
    ++_signInChanges;
    // With this set, AbandonIfOutdated drops a running login without starting a new one.
    _isSignedOut = true;
    AccessToken::SetCurrentAccessToken(nullptr);
}

void AuthenticationManager::OnUserLoaded(bool didSucceed) {
    // A failed load leaves both flags alone, so a login that is wanted again is not forgotten.
    if (!didSucceed) return;
    _isAuthenticating = false;
    _shouldReLogin = false;
}

// A call during a running login starts nothing. It is remembered in _shouldReLogin if the game is
// waiting for a cloud download, and otherwise dropped with a warning. AbandonIfOutdated or the end
// of a cloud load picks the flag up.
void AuthenticationManager::LoginFlow(bool syncAfterLogin) {
    if (!_isAuthenticating) {
        engine::LogInfo("[LoginFlow] Authentication: Beginning LoginFlow, {}", CachedProfileId());
        return HandleUserAuthentication(syncAfterLogin);
    }

    engine::LogWarning("[LoginFlow] Authentication: Cannot begin LoginFlow - auth is already in progress");
    if (!ui::UImanager::IsWaitingForCloudDownload()) return;
    engine::LogError(
        "[LoginFlow] Authentication: Tried to switch while switching switch. Another switch will switch after this "
        "switch finishes switching.");
    _shouldReLogin = true;
}

void AuthenticationManager::HandleUserAuthentication(bool syncAfterLogin) {
    _isAuthenticating = true;
    // Taken before the request goes out, so that the reply can be compared with the player who is
    // signed in when it arrives.
    const Attempt attempt{UserIdentity::UniqueIdentifier(), _signInChanges, syncAfterLogin};
    OVAuthentication::LoginWithUdid(
        WhileAlive(this, [this, attempt](const core::JsonMap* data) { OnLoginReply(attempt, data); }));
}

void AuthenticationManager::OnLoginReply(const Attempt& attempt, const core::JsonMap* data) {
    // Comes first, because a late reply would otherwise set the previous player's token.
    if (AbandonIfOutdated(attempt)) return;
    if (!data) return OnLoginFailed(attempt);

    if (const core::Json& code = (*data)["error_code"]; IsInternetConnectionErrorCode(code.AsInt(-1))) {
        engine::LogInfo("[LoginFlow] Authentication: OnAuthenticationFailedBecauseOfNoInternet error_code: {}",
                        code.AsInt());
        // _isAuthenticating stays true until the routine ends, which keeps a second login from
        // starting in between.
        StartRoutine(OnAuthenticationFailedBecauseOfNoInternet(attempt));
        return;
    }

    const auto token = AccessToken::FromLogin(*data);
    if (!token) return OnLoginFailed(attempt);

    // Has to precede AuthenticationWithUdidSucceeded, where SaveLoginData takes the current token
    // as its default argument.
    AccessToken::SetCurrentAccessToken(token);
    engine::LogInfo("[LoginFlow] Authentication: Login with UDID success.\nCurrentAccessToken UserId: {}",
                    token->UserId);
    engine::Preferences::SetString(SavedOvUserIdPrefsKey, token->UserId);
    AuthenticationWithUdidSucceeded();
    if (ShouldLoadCloudSaveImmediatelyAfterUdidLogin(attempt.syncAfterLogin)) LoadCloudSaveData();
    _hasLoggedInDuringThisSession = true;
}

// True tells the caller to stop at once, since the attempt is over and a new login may already be
// running.
bool AuthenticationManager::AbandonIfOutdated(const Attempt& attempt) {
    const bool isSamePlayer =
        attempt.signInChanges == _signInChanges && attempt.udid == UserIdentity::UniqueIdentifier();
    if (isSamePlayer && !_shouldReLogin) return false;

    // Both flags must be down before LoginFlow, which would otherwise refuse to start. The queued
    // login is cancelled because the one started here takes its place.
    _isAuthenticating = false;
    _shouldReLogin = false;
    CancelInvoke(&AuthenticationManager::LogInAfterSwitch);
    if (!_isSignedOut) LoginFlow(true);
    return true;
}

void AuthenticationManager::OnLoginFailed(const Attempt& attempt) {
    // Only the end of a login takes the waiting screen down.
    const bool goesOnOffline = ui::UImanager::IsWaitingForCloudDownload();
    // Stays true when the offline routine is to follow, and that routine clears it. In the other
    // case it is cleared before the event, so that a listener can log in again.
    _isAuthenticating = goesOnOffline;
    OnRequestMadeWhileAuthenticating.InvokeGuarded("a failed login");
    engine::LogInfo("[LoginFlow] Authentication: UdidAuthentication failed");
    if (goesOnOffline) StartRoutine(OnAuthenticationFailedBecauseOfNoInternet(attempt));
}

void AuthenticationManager::AuthenticationWithUdidSucceeded() {
    engine::LogInfo("[LoginFlow] Authentication: AuthenticationWithUdidSucceeded ");
    // Cleared ahead of the events, because a listener that calls LoginFlow would be turned away
    // while it is true.
    _isAuthenticating = false;
    OnLoginSuccess.InvokeGuarded("a login");
    OnLoginWithOrvaneServerSuccess.InvokeGuarded("a login");
    AuthenticationPreferences::SaveLoginData();
    GlobalObserver::NotifyObservers(OnOvAuthenticationLoginSuccess());
}

bool AuthenticationManager::ShouldLoadCloudSaveImmediatelyAfterUdidLogin(bool syncAfterLogin) {
    // Another login is due, so a save loaded now could belong to a player who is about to be
    // replaced.
    if (_shouldReLogin) return false;
    if (!PrefsManager::HasDownloadedCloudSaveOnce()) return true;
    // After a profile switch LoginFlow passes false, so once a save has been downloaded the load
    // waits for the end menu's OnStartSyncing.
    return syncAfterLogin || game::CoreGameController::IsInState(gameState::onHalvaneProfileInitialLogin);
}

void AuthenticationManager::LoadCloudSaveData() {
    LoadUdidCloudSaveData(WhileAlive(this, [this] {
        // The exchange clears the request as it reads it, so one request leads to one more login.
        if (std::exchange(_shouldReLogin, false)) LoginFlow(true);
    }));
}

void AuthenticationManager::LoadUdidCloudSaveData(std::function<void()> loadCloudsaveCallback) {
    const auto& manager = ui::GameManager::Current;
    if (manager) manager->CloudSaveManager->LoadCloudSaveData(std::move(loadCloudsaveCallback));
}

// The attempt is taken by value, because the routine goes on after its caller has returned and a
// reference could dangle.
Routine AuthenticationManager::OnAuthenticationFailedBecauseOfNoInternet(Attempt attempt) {
    co_await engine::NextFrame();
    if (AbandonIfOutdated(attempt)) co_return;
    player::LoadLocalUserCommand command(&ChangeGameLanguage);
    command.Execute();

    co_await engine::NextFrame();
    // Tested again after each wait, as the player can change between frames. Without it, listeners
    // would hear of a load made for the previous one.
    if (AbandonIfOutdated(attempt)) co_return;
    // Also at the first login: until then the skins and the login streak stand on a blank record.
    command.NotifyListeners();
    // The screen router ends a switch when it hears of the load, but not a sign-in.
    if (!_hasLoggedInDuringThisSession || ui::UImanager::IsWaitingForCloudDownload()) {
        // A later failure with no waiting screen leaves the state alone, so a running match is not
        // sent to the end menu.
        if (const auto& controller = game::CoreGameController::current) controller->SetState(gameState::onEndMenu);
    }
    _hasLoggedInDuringThisSession = true;
    _isAuthenticating = false;
}

}  // namespace app
