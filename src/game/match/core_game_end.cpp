// The end of a game, as the CoreGameController runs it: kills, the player's death and what is offered after it.

#include "app/auth/authentication_manager.h"
#include "app/config/feature_keys.h"
#include "app/context/global_context.h"
#include "app/context/log.h"
#include "app/prefs/prefs_manager.h"
#include "app/time/game_time.h"
#include "devtools/cheats/new_cheat_manager.h"
#include "game/board/collision_system.h"
#include "game/hud/in_game_text.h"
#include "game/hud/in_game_ui.h"
#include "game/match/core_game_controller.h"
#include "game/match/meta_manager.h"
#include "game/match/revive.h"
#include "game/snake/player_snake_controller.h"
#include "game/view/camera_controller.h"
#include "leaderboards/global/leaderboard.h"
#include "leaderboards/global_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/popups/live_event_popups.h"
#include "player/pending/pending_game_end_metrics.h"
#include "player/stats/global_game_metric_manager.h"
#include "player/stats/global_stat_controller.h"
#include "skins/unlocks/unlock_condition_tracker.h"
#include "ui/shell/background_manager.h"
#include "ui/shell/global_game_controller.h"
#include "ui/shell/ui_manager.h"

namespace game {
namespace {

using app::SharedAppConfig;
using player::GlobalGameMetricManager;
using skins::UnlockConditionTracker;

/// Seconds for which the player sees the death before a screen covers it.
constexpr float DeathScreenDelay = 2;

}  // namespace

// The note of a best to send goes into the same write of the preferences as the pending results, and the death into
// the profile's write of this frame, which the pending results do not replay.
void CoreGameController::StoreLifeOutcome(int score) {
    // The exchange marks the life as stored and tells whether it was stored before, so a second
    // call counts no second death. SetupGame clears the mark.
    if (std::exchange(_isLifeOutcomeStored, true)) return;
    GlobalGameMetricManager::Instance->IncrementMetric(player::MetricType::Die);
    if (ShouldUploadHighScore(score)) leaderboards::Leaderboard::NoteScoreToSend(score);
    player::PendingGameEndMetrics::RecordDeath(*_pendingGameEndMetricList, gameType, score);
}

// Stores the outcome first and opens the screens later: at once for killer 0, after
// DeathScreenDelay for a snake or the wall.
void CoreGameController::onPlayerDie(int score, int killerID) {
    ejectMass(false);
    InGameTextEndPositionCalculator::ResetTaskCounter();
    app::GlobalObserver::NotifyObservers(OnGameEndEvent{.GameType = gameType});
    // Has to come before StoreLifeOutcome, so that the final score is among the metrics when the
    // life is stored.
    GlobalGameMetricManager::Instance->UpdateMetric(player::MetricType::Score, score, true);
    StoreLifeOutcome(score);
    if (ReviveUIHandler::IsWhoKilledYouRevivePopupEnabled()) ReviveUIHandler::OnPlayerDeath(killerID);

    const devtools::NewCheatManager* cheats = devtools::NewCheatManager::Current;
    // In spectator mode the death is stored, but no revive offer or results follow.
    if (cheats && cheats->IsInSpectatorMode()) return;
    if (killerID != 0) {
        // Started on the global context, and the routine is static and looks up the controller
        // again afterwards, so the wait does not depend on this object staying alive.
        app::GlobalContext::Get()->StartRoutine(FinishDeathAfterDelay(score));
        return;
    }
    onPlayerDieAfter(score, true);
    cameraController::current->UpdateCameraSize(cameraController::current->deadSize);
}

Routine CoreGameController::FinishDeathAfterDelay(int score) {
    co_await engine::Seconds(DeathScreenDelay);
    // The profile may have been switched meanwhile.
    if (current && current->IsInGame()) current->onPlayerDieAfter(score, true);
}

void CoreGameController::onPlayerDieAfter(int score, bool isReviveAvailable) {
    // Kept apart from offersRevive because the stats screen is told whether the score and the
    // attempts allow a revive, even where this death does not offer one.
    const bool mayRevive = ShouldShowRevive(score);
    const bool offersRevive = isReviveAvailable && mayRevive;
    player::GlobalStatController::Instance->UpdateStats();
    if (!offersRevive || NewAdsExperience()) ReviveUIHandler::DidWatchedInterstitialBeforeRevive = false;
    if (ui::UImanager* router = ui::UImanager::current) router->UpdateStatsUI(mayRevive);
    // The rescue menu needs both the offer and the popup feature. With an offer but the feature
    // off, the player goes straight to the results.
    SetState(offersRevive && ShouldShowRevivePopup() ? gameState::onRescueMenu : gameState::onStatsMenu);
    UnlockConditionTracker::OnGameMetricsUpdated(false);
    // ShouldUploadHighScore is asked a second time here. The first time, in StoreLifeOutcome, only
    // noted the score; this call hands it to the leaderboard.
    TryToUploadHighScore(score);
}

// Needs a handler, a score that reaches its minimum and attempts left; without a handler the
// answer is no.
bool CoreGameController::ShouldShowRevive(int score) const {
    return reviveHandler && reviveHandler->DidMeetMinimumScoreForRevive(score) &&
           !reviveHandler->DidExceedMaxReviveAttempts();
}

bool CoreGameController::ShouldShowRevivePopup() {
    return SharedAppConfig::IsGameUIFeatureOn(app::GameUIEnableFeatureConstants::ShowRevivePopup);
}

bool CoreGameController::NewAdsExperience() {
    return SharedAppConfig::IsGameUIFeatureOn(app::GameUIEnableFeatureConstants::NewAdsExperience);
}

void CoreGameController::onSnakeKilled(int killerID) {
    // A dead player's id goes on to other snakes, and their kills are not the player's.
    if (killerID <= 0 || !player || !player->HoldsID()) return;
    // The board reports a multiple of the id, so a plain comparison with SnakeID would miss kills.
    if (collisionSystem::IDEquals(killerID, player->SnakeID)) OnEnemyEliminated();
}

// Every kill counts for the metrics and the general unlock conditions. It counts for the event
// only if this game progresses event tasks and the event's active skin is unlocked by total event
// kills.
void CoreGameController::OnEnemyEliminated() {
    GlobalGameMetricManager::Instance->OnEnemyElimination(gameType);
    UnlockConditionTracker::OnKillIncrease(1);
    if (InGameUi* display = InGameUi::current) display->TryToUpdateSkinQuestKillTaskText();

    const liveevents::SnakeLiveEvent* event = ProgressesEventTasks() ? CurrentEventIngame() : nullptr;
    const skins::SkinPtr prize = event ? event->ActiveSkin() : nullptr;
    if (!prize || prize->UnlockType() != skins::UnlockConditionType::EventKillsTotal) return;
    UnlockConditionTracker::OnEventKillIncrease(1);
    // Comes after the increase, so the task's text is refreshed once the kill is counted.
    if (liveevents::LiveEventInGameTask* task = liveevents::LiveEventInGameTask::Current) task->UpdateTaskText();
}

void CoreGameController::TryToUploadHighScore(int score) {
    if (ShouldUploadHighScore(score)) leaderboards::GlobalLeaderboardManager::AddHighScoreToLeaderboard(score);
}

// Not a pure question: on a new day it also resets the stored daily best. With 500 left from
// yesterday, a score of 300 today first sets the best to 0 and then passes, as 300 > 0. Later the
// same day, against a best of 500, 300 passes only if the shell has reachedHighScore set. An equal
// score does not pass on its own.
bool CoreGameController::ShouldUploadHighScore(int length) {
    // Leaves before the reset below, so the daily best stays untouched while remote features are
    // off.
    if (!app::AuthenticationManager::IsRemoteFeaturesEnabled()) return false;
    if (LatestUploadDate() < app::GameTime::Date()) SetDailyHighScore(0);
    const ui::GlobalGameController* shell = ui::GlobalGameController::current;
    return length > DailyHighScore() || (shell && shell->reachedHighScore);
}

core::DateTime CoreGameController::LatestUploadDate() {
    return app::PrefsManager::GetLatestUploadDate();
}

void CoreGameController::SetLatestUploadDate(core::DateTime date) {
    app::PrefsManager::SetLatestUploadDate(date);
}

int CoreGameController::DailyHighScore() {
    return app::PrefsManager::GetDailyHighScore();
}

void CoreGameController::SetDailyHighScore(int score) {
    app::PrefsManager::SetDailyHighScore(score);
}

void CoreGameController::OnApplicationPause(bool isPaused) {
    if (!isInited) return;
    if (isPaused) {
        // Progress towards unlocks is brought up to date on the way out, since the app may not
        // come back from the background.
        if (_state == gameState::inGame) UnlockConditionTracker::OnGameMetricsUpdated(false);
        return;
    }

    const double seconds = ui::BackgroundManager::Current->LastBackgroundTimeElapsed;
    app::Log::Verbose("CoreGameController", fmt::format("Back after {} s in the background", seconds));
    // An absence exactly as long as the limit still lets the game go on; only a longer one ends
    // it, and only if there is a player.
    if (seconds <= metaManager::timeBeforeRestartingGameOnBackground() || !player) return;
    player->StartDeathProcess(0, SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::SnakeDramaticDeath));
}

}  // namespace game
