/*
 * Turns the start and end of a player's life into statistics, unlock progress and analytics
 * events. ReportNewGame updates the counters for a fresh game, ReportLifeStart announces each
 * life, revived or not, and ReportLifeEnd sends a summary built from the same PlayerLife record.
 * The log manager may be absent and is checked before use, while the metric manager, the match
 * controller and the games SDK must exist by the time they are used.
 */
#include "game/snake/player_life_reports.h"

#include "analytics/log_manager.h"
#include "analytics/performance/system_info_tracker.h"
#include "engine/base/clock.h"
#include "game/hud/in_game_leaderboard.h"
#include "game/match/core_game_controller.h"
#include "game/pellets/pellet_trackers.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/popups/live_event_popups.h"
#include "player/stats/global_game_metric_manager.h"
#include "sdk/halvane_games_sdk.h"
#include "sdk/telemetry/telemetry_api.h"
#include "skins/unlocks/unlock_condition_tracker.h"
#include "ui/shell/ui_manager.h"

namespace game {
namespace {

using analytics::LogManager;
using liveevents::LiveEventManager;
using player::MetricType;

// Sends one milestone by three routes: to the log under `analyticsName`, to the SDK's telemetry,
// and to the log again under the event's own name. Without a log manager the telemetry still goes
// out.
void ReportMilestone(std::string_view analyticsName, const sdk::InGameEvent& event) {
    LogManager* log = LogManager::SharedInstance;
    if (log) log->LogHalvaneEvent(analyticsName);
    sdk::HalvaneGamesSdk::Instance->TelemetryApi().LogEvent(event);
    if (log) log->LogAppsflyerEvent(event.name, event);
}

analytics::GameEndParameters Summary(const PlayerLife& life, int killerID, Vec2 headPosition) {
    analytics::GameEndParameters summary;
    summary.isRevive = life.isRevived;
    summary.lifeDuration = engine::Time::RealNow() - life.spawnTime;
    summary.bonusMass = life.bonusMass;
    // Only a killer id of 0 sets this flag. The cause of death is worked out separately from the
    // same id.
    summary.diedFromMultitaskOut = killerID == 0;
    summary.causeOfDeath = engine::EnumName(analytics::KillerDataExtensions::GetDeathReason(killerID));
    // Without a tracker the average keeps the default of the parameters.
    if (const analytics::SystemInfoTracker* tracker = analytics::SystemInfoTracker::Current) {
        summary.averageFPS = tracker->GetAverageFPS();
    }
    analytics::GameEndParametersExtension::InitBossData(summary);
    analytics::GameEndParametersExtension::InitPelletData(summary);
    analytics::GameEndParametersExtension::SetSpawnPosition(summary, life.spawnPosition, headPosition);
    return summary;
}

}  // namespace

void ReportNewGame() {
    player::GlobalGameMetricManager& metrics = *player::GlobalGameMetricManager::Instance;
    metrics.OnGameStart();
    skins::UnlockConditionTracker::OnAIGamesIncrease(1);
    PelletTracker::Reset();

    const CoreGameController& match = *CoreGameController::current;
    // The counters above apply to every new game; what follows is only for matches that progress
    // event tasks.
    if (!match.ProgressesEventTasks()) return;
    // Totals of 0 and 1 count as the first game of a step, 2 and above do not. Only the log entry
    // depends on this; the unlock condition is told either way.
    const bool isFirstOfStep = metrics.GetMetricValue(MetricType::EventGamesPlayed).CurrentStepTotal < 2;
    LogManager* log = LogManager::SharedInstance;
    if (log && isFirstOfStep) log->LogLiveEventStep("start", match.GameType());
    skins::UnlockConditionTracker::OnPlayLiveEvent();
}

void ReportLifeStart(const PlayerLife& life, int skinID) {
    const CoreGameController& match = *CoreGameController::current;
    ReportMilestone("Halvane_NewGameStart", sdk::NewGameStart());
    LogManager* log = LogManager::SharedInstance;
    if (log) log->LogGameStart(life.isRevived, life.bonusMass, skinID, match.IsStartBigGame(), 0, "");

    liveevents::LiveEventInGameTask* task = liveevents::LiveEventInGameTask::Current;
    if (task && match.ProgressesEventTasks()) task->UpdateTaskText();
    if (log && LogManager::ShouldLogLiveEventGameEvents()) {
        const bool isFree = LiveEventManager::Current && LiveEventManager::Current->DidPlayEventForFree();
        log->LogLiveEventGameStart(life.isRevived, isFree, match.GameType());
    }
}

void ReportLifeEnd(const PlayerLife& life, int killerID, Vec2 headPosition) {
    ReportMilestone("Halvane_GameComplete", sdk::GameComplete());
    LogManager* log = LogManager::SharedInstance;
    // The milestone has already reached the SDK by now. All that remains needs the log.
    if (!log) return;

    const analytics::GameEndParameters summary = Summary(life, killerID, headPosition);
    log->LogGameEnd(summary);
    log->LogSpecificNumberOfGamesCompleted(
        player::GlobalGameMetricManager::Instance->GetMetricValue(MetricType::GamesAI).Total);
    const ui::UImanager* router = ui::UImanager::current;
    if (router && router->inGameLeaderboard) router->inGameLeaderboard->LogProgressCheckpointsReached();
    if (LogManager::ShouldLogLiveEventGameEvents()) {
        log->LogLiveEventGameComplete(summary, CoreGameController::current->GameType());
    }
}

}  // namespace game
