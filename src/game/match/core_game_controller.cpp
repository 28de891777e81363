/*
 * Drives a match from the request to play up to the spawned snake, and spreads each change of the
 * app's state. StartGame leads to the tutorial or to SetupGame, which prepares type, mode, boosts
 * and skins before SpawnPlayerAndStartGame puts the snake on the board. SetState passes the state
 * on to the screens, the observers and the game mode, any of which may call back into it.
 * RestartType is shared by these steps and has to be set before the AI snakes are rerolled.
 */
#include "game/match/core_game_controller.h"

#include "app/auth/authentication_manager.h"
#include "app/config/shared_app_config.h"
#include "app/context/log.h"
#include "app/net/network_availability_manager.h"
#include "app/time/game_time.h"
#include "app/time/server_time.h"
#include "engine/base/saturating.h"
#include "game/boosts/boost_type_controller.h"
#include "game/boss/killable_reaper_tutorial_manager.h"
#include "game/match/game_modes.h"
#include "game/names/player_name_text_controller.h"
#include "game/snake/death_visual_effect.h"
#include "game/snake/player_snake_controller.h"
#include "game/snake/skin_manager.h"
#include "game/spawning/player_spawn_manager.h"
#include "game/view/camera_controller.h"
#include "game/view/stage_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "player/pending/pending_game_end_metrics.h"
#include "player/profile/load_local_user_command.h"
#include "player/profile/local_user.h"
#include "player/profile/user_install_date.h"
#include "player/settings/global_game_settings.h"
#include "player/stats/global_game_metric_manager.h"
#include "ui/menus/tutorial/ui_tutorial.h"
#include "ui/shell/global_game_controller.h"
#include "ui/shell/ui_manager.h"

namespace game {
namespace {

using app::GlobalObserver;
using liveevents::LiveEventManager;
using player::LocalUser;

/// Seconds between loading the profile and telling the screens.
constexpr float ProfileAnnouncementDelay = 0.25f;

}  // namespace

void CoreGameController::Awake() {
    current = this;
    // The addition saturates, so a count at its upper limit stays there instead of wrapping round.
    LocalUser::SetLaunchCount(engine::SaturatingAdd(LocalUser::LaunchCount(), 1));
}

void CoreGameController::OnEnable() {
    GlobalObserver::AddObserver<app::OnServerTimeRequestCompleteEvent>(this, &CoreGameController::OnServerTimeFetched);
    GlobalObserver::AddObserver<app::OnNetworkConnectionChangedEvent>(this, &CoreGameController::OnNetworkChanged);
    player::UserInstallDate::SetKnownDates();
    app::AuthenticationManager::OnLoginSuccess.Add(this, &CoreGameController::OnLoginSuccess);
}

// Mirrors OnEnable, so a disabled controller gets none of these calls and enabling it again does
// not register it twice.
void CoreGameController::OnDisable() {
    GlobalObserver::RemoveObserver<app::OnServerTimeRequestCompleteEvent>(this,
                                                                          &CoreGameController::OnServerTimeFetched);
    GlobalObserver::RemoveObserver<app::OnNetworkConnectionChangedEvent>(this, &CoreGameController::OnNetworkChanged);
    app::AuthenticationManager::OnLoginSuccess.Remove(this, &CoreGameController::OnLoginSuccess);
}

void CoreGameController::Start() {
    player::PendingResults saved;
    // The list is overwritten only when a saved one could be loaded; otherwise it keeps what it
    // holds.
    if (player::PendingGameEndMetrics::TryLoadSavedList(saved)) _pendingGameEndMetricList->Overwrite(saved);
    SetState(gameState::onHalvaneProfileInitialLogin);
    PlayerSpawnManager::Current->Initialize();
    DeathVisualEffectManager::Instance->Initialize();
    // Set last, because OnApplicationPause does nothing until the spawn and death effect managers
    // have been initialized.
    isInited = true;
}

void CoreGameController::OnServerTimeFetched(const app::OnServerTimeRequestCompleteEvent& /*event*/) {
    player::UserInstallDate::SetInstallDateServerTimestamp();
}

void CoreGameController::OnNetworkChanged(const app::OnNetworkConnectionChangedEvent& event) {
    // An estimate from an earlier run counts as available, and still gives way to the server's clock.
    if (event.IsConnected) app::GameTime::RequestServerTime();
}

void CoreGameController::OnLoginSuccess() {
    StartRoutine(LoadProfile());
}

// The command is a local of the coroutine, so it stays alive across the wait and the same object
// that loaded the profile tells its listeners.
Routine CoreGameController::LoadProfile() {
    player::LoadLocalUserCommand command({}, [] { player::GlobalGameMetricManager::Instance->ResetCurrentMetrics(); });
    command.Execute();
    co_await engine::Seconds(ProfileAnnouncementDelay);
    command.NotifyListeners();
}

void CoreGameController::SetState(gameState state) {
    // A snake that lived on would score for whoever signs in next.
    const bool isPlayerLeaving =
        state == gameState::onHalvaneProfileSwitching || state == gameState::onHalvaneProfileSignedOut;
    // This happens before _state changes, while the controller still counts as in game. A player
    // who is dead or was never spawned is skipped.
    if (isPlayerLeaving && _state == gameState::inGame && player && player->IsAlive())
        player->OnDespawnPositionReached();

    // Setting inGame while already inGame gives false: the screens and the game mode are still
    // called, but the observers hear nothing.
    const bool isChange = std::exchange(_state, state) != state;
    // A screen may call SetState from in here. If A is being set and a screen moves on to B, the
    // inner call runs to its end first, and the outer one then announces B as well, not A.
    if (ui::UImanager* router = ui::UImanager::current) router->onStateChanged();
    if (ui::GlobalGameController* shell = ui::GlobalGameController::current) shell->onStateChanged();
    // The screens may have moved on to another state by now, and listeners must end up knowing the present one.
    if (isChange) GlobalObserver::NotifyObservers(OnGameStateChangedEvent{.currentGameState = _state});
    // It takes no argument and reads the state from this controller, so after a nested change it
    // acts on the latest one.
    if (CoreGameModeController* modes = CoreGameModeController::Current) modes->onStateChanged();
}

bool CoreGameController::IsInGame() const {
    using enum gameState;
    return _state == inGame || _state == onDeath || _state == onStatsMenu || _state == onRescueMenu;
}

void CoreGameController::SetGameType(game::GameType type) {
    // The same type again leaves the AI snakes as they are and sends no event.
    if (std::exchange(gameType, type) == type) return;
    RerollAISnakes(true);
    GlobalObserver::NotifyObservers(OnGameTypeChangedEvent());
}

/// Skins and names that are set to persist change with the game type, the others with every new game.
void CoreGameController::RerollAISnakes(bool whenPersistent) {
    // A game continued from its last length keeps the skins and names the player has already met.
    if (RestartType == RestartType::fromLastLength) return;
    const app::GameConfig& tuning = app::SharedAppConfig::Tuning();
    // Each setting is compared with the kind of call. With skin persistency on and name
    // persistency off, a change of type (true) rerolls just the skins, and a new game (false) just
    // the names.
    if (tuning.AISnakeSkinPersistencyEnable == whenPersistent) PlayerSpawnManager::Current->ModifyAllAISkins();
    if (tuning.AISnakeNamePersistencyEnable == whenPersistent) PlayerSpawnManager::Current->ChangeAINames();
}

liveevents::SnakeLiveEvent* CoreGameController::LiveEventWithGameType(game::GameType type) {
    const LiveEventManager* events = LiveEventManager::Current;
    if (!events) return nullptr;
    // The two types ask for different events: Leaderboard for the active leaderboard event, Event
    // for the active live event.
    if (type == GameType::Leaderboard) return events->ActiveLeaderboardEvent();
    return type == GameType::Event ? events->ActiveLiveEvent() : nullptr;
}

bool CoreGameController::ProgressesEventTasks() const {
    return LiveEventManager::Current && LiveEventManager::Current->ShouldProgressEventTasksWithGameType(gameType);
}

void CoreGameController::StartGame(game::GameType type) {
    StartGame(RestartType::normal, type);
    // SetupGame has set this flag by now, so even a first game counts. It is still false when the
    // tutorial opened in place of a first game, and then the countdown stays untouched.
    if (LocalUser::HasPlayedFirstGame()) LocalUser::DecrementStartBigAvailabilityCountdown();
}

void CoreGameController::StartGame(game::RestartType restartType, game::GameType type) {
    if (LocalUser::HasCompletedTutorial()) return SetupGame(restartType, type);
    SetState(gameState::onTutorial);
    if (ui::UItutorial* tutorial = ui::UItutorial::Current) tutorial->IsNewPlayerTutorial = true;
}

void CoreGameController::SetupGame(game::RestartType restartType, game::GameType type) {
    // Comes before SetGameType, which may reroll the AI snakes and checks there whether this is a
    // continued game.
    RestartType = restartType;
    // A new life begins, also after a revive, so its own death has to be stored again.
    _isLifeOutcomeStored = false;
    SetGameType(type);
    // Its listeners count a revive, check the equipped skin, ready the panel for the skin the game can win and start
    // the music; none of that depends on what follows here before the spawn.
    GlobalObserver::NotifyObservers(OnGameWillStartEvent{.GameType = type});
    LocalUser::SetHasPlayedFirstGame(true);

    CoreGameModeController& modes = *CoreGameModeController::Current;
    if (type == GameType::Normal) {
        // Only the Normal type takes its mode from the tuning; other types keep the mode that is
        // already set.
        modes.gameMode = static_cast<GameMode>(app::SharedAppConfig::Tuning().ClassicGameGameMode);
    }
    modes.OnGameStarted(restartType);
    if (LocalUser::HasCompletedTutorial()) {
        boostTypeController->UpdateBoostCount();
        boostTypeController->OnStartGame();
    }
    SkinManager::Current->UpdateSkinUseCount();
    SpawnPlayerAndStartGame();
}

void CoreGameController::SpawnPlayerAndStartGame() {
    RerollAISnakes(false);
    // Leaves before anything is spawned and before OnGameStartEvent, both of which wait for the
    // call the tutorial makes later.
    if (KillableReaperTutorialManager::ShouldShowTutorial()) {
        SetState(gameState::onKillableReaperTutorial);
        return StageManager::current->UpdateGameFieldTexture();
    }
    // The test spares the screens a second call when the state is inGame already, since SetState
    // calls them even without a change.
    if (_state != gameState::inGame) SetState(gameState::inGame);
    PlayerSpawnManager::Current->SpawnPlayer();
    // Has to follow the spawn, because it reaches through player to the name text.
    ShowOrHideSnakeNames();
    GlobalObserver::NotifyObservers(OnGameStartEvent{.GameType = gameType});
}

// The player's own name is switched through its object, the other names through the camera's
// layers. Needs a spawned player.
void CoreGameController::ShowOrHideSnakeNames() const {
    const bool areShown = player::GlobalGameSettings::Instance->IsSnakeNamesVisible();
    player->PlayerNameText->Owner().SetActive(areShown);
    if (areShown) {
        cameraController::current->ResetLayers();
    } else {
        cameraController::current->HideSnakeNames();
    }
}

void CoreGameController::setPlayerDirection(Vec2 direction) {
    if (DisableUserControl) return;
    if (!player) return app::Log::Verbose("CoreGameController", "There is no player to steer");
    player->SetDirection(direction);
}

void CoreGameController::ejectMass(bool isBursting) {
    // Without a player this does nothing. Death also comes through here, with false, to end a
    // burst that is still running.
    if (player) player->ActivateSpeedBurst(isBursting);
}

}  // namespace game
