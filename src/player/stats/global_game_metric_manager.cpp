/*
 * Gathers the player's statistics from match events and carries them through match end, resets and
 * profile transfer. Increases enter through IncreaseMetricValue, which finds the GameMetric by
 * type and adds to this match's value and to the chosen totals. OnGameEnd reads the score, adds it
 * to the totals and only then finalizes, because finalizing moves Current to Last. Export and
 * import go by the list of configured metrics, which decides what is written and read.
 */
#include "player/stats/global_game_metric_manager.h"

#include "engine/describe/enum_names.h"
#include "engine/storage/preferences.h"
#include "game/match/core_game_controller.h"
#include "liveevents/events/live_event_manager.h"
#include "player/profile/local_user.h"
#include "skins/unlocks/unlock_condition_tracker.h"

namespace player {
namespace {

using enum MetricType;
using skins::UnlockConditionTracker;

constexpr MetricType LiveEventMetrics[] = {EventScore, EventGamesPlayed, EventKill, EventRoamingPelletsCollected};

bool ProgressesEventTasks(game::GameType gameType) {
    const liveevents::LiveEventManager* events = liveevents::LiveEventManager::Current;
    return events && events->ShouldProgressEventTasksWithGameType(gameType);
}

game::GameType CurrentGameType() {
    return game::CoreGameController::current->GameType();
}

// The key is the enumerator's name, as in ExportGlobalGameMetrics, so renaming a MetricType makes
// existing saves miss their entry.
const core::Json& EntryOf(const core::JsonMap& dictionary, const GameMetric& metric) {
    return dictionary[engine::EnumName(metric.MetricType_)];
}

}  // namespace

void GlobalGameMetricManager::Awake() {
    // A second copy destroys its owner and leaves before Init, so the first instance and its
    // numbers stay in use.
    if (Instance) return engine::Destroy(&Owner());
    Instance = this;
    Owner().KeepAcrossScenes();
    for (GameMetric& metric : GameMetricList) metric.Init();
}

void GlobalGameMetricManager::OnApplicationPause(bool isPaused) {
    if (isPaused) return;
    for (GameMetric& metric : GameMetricList) metric.CheckAndResetData();
}

// The reference points into GameMetricList, so it must not be kept across a change of that list.
// If a type is listed twice, the first entry is used.
GameMetric& GlobalGameMetricManager::Metric(MetricType type) {
    const auto found = std::ranges::find(GameMetricList, type, &GameMetric::MetricType_);
    if (found == GameMetricList.end())
        throw std::out_of_range("no statistic is configured for " + engine::EnumName(type));
    return *found;
}

void GlobalGameMetricManager::IncrementMetric(MetricType type, MetricTotals totals) {
    IncreaseMetricValue(type, 1, totals);
}

// With the default totals an increase of 5 adds 5 to this match's value and to all three running
// totals; with ThisMatchOnly only the first line takes effect.
void GlobalGameMetricManager::IncreaseMetricValue(MetricType type, int valueIncrease, MetricTotals totals) {
    Metric(type).IncreaseMetricValue(valueIncrease);
    if (totals.total) IncreaseMetricTotalValue(type, valueIncrease);
    if (totals.currentStep) IncreaseCurrentStepMetricTotalValue(type, valueIncrease);
    if (totals.currentEvent) IncreaseCurrentEventMetricTotalValue(type, valueIncrease);
}

void GlobalGameMetricManager::IncreaseMetricTotalValue(MetricType type, int valueIncrease) {
    Metric(type).IncreateMetricTotalValue(valueIncrease);
}
void GlobalGameMetricManager::IncreaseCurrentStepMetricTotalValue(MetricType type, int valueIncrease) {
    Metric(type).IncreaseCurrentStepMetricTotalValue(valueIncrease);
}
void GlobalGameMetricManager::IncreaseCurrentEventMetricTotalValue(MetricType type, int valueIncrease) {
    Metric(type).IncreaseCurrentEventMetricTotalValue(valueIncrease);
}

void GlobalGameMetricManager::ResetLiveEventCurrentStepMetrics() {
    for (const MetricType type : LiveEventMetrics) ResetCurrentStepTotalMetric(type);
}

void GlobalGameMetricManager::ResetLiveEventCurrentEventMetrics() {
    for (const MetricType type : LiveEventMetrics) ResetCurrentEventTotalMetric(type);
}

void GlobalGameMetricManager::ResetCurrentMetrics() {
    for (GameMetric& metric : GameMetricList) {
        metric.ResetBest();
        metric.ResetCurrentEventTotal();
        metric.ResetCurrentStepTotal();
        metric.ResetTotalMetric();
    }
}

void GlobalGameMetricManager::ResetForAnotherProfile() {
    // Last is cleared here because ResetCurrentMetrics leaves it alone.
    for (GameMetric& metric : GameMetricList) metric.MetricValue_.Last = 0;
    ResetCurrentMetrics();
}

void GlobalGameMetricManager::OnGameStart() {
    ResetMetric(Kill);
    IncrementMetric(GamesAI);
    if (ProgressesEventTasks(CurrentGameType())) IncrementMetric(EventGamesPlayed);
}

void GlobalGameMetricManager::OnEnemyElimination(game::GameType gameType) {
    IncrementMetric(Kill);
    if (ProgressesEventTasks(gameType)) IncrementMetric(EventKill);
}

void GlobalGameMetricManager::OnGameEnd() {
    // Finalizing Score zeroes Current, so the score is copied first. With 120 points, the totals
    // each grow by 120, then Last becomes 120 and Current 0.
    const int score = GetMetricValue(Score).Current;
    AddToScoreTotals(score);
    UnlockConditionTracker::OnScoreIncrease(score);
    for (const MetricType type : {Kill, Die, Score}) FinalizeMetrics(type);
    if (ProgressesEventTasks(CurrentGameType())) FinalizeEventGameEndMetrics(CurrentGameType(), score);
    ResetMetric(TopPosition);
    UnlockConditionTracker::OnGameMetricsUpdated(true);
    LocalUser::Save();  // the pending results have just been dropped, so this is the only copy
}

// The score has to be added before FinalizeEventMetrics, which closes EventScore. The game type is
// ignored, since OnGameEnd has already tested it.
void GlobalGameMetricManager::FinalizeEventGameEndMetrics(game::GameType, int currentGameScore) {
    IncreaseMetricValue(EventScore, currentGameScore);
    UnlockConditionTracker::OnEventScoreIncrease(currentGameScore);
    FinalizeEventMetrics();
}

void GlobalGameMetricManager::AddToScoreTotals(int score) {
    // The total methods are called directly, since IncreaseMetricValue would also add the score to
    // this match's value a second time.
    IncreaseMetricTotalValue(Score, score);
    IncreaseCurrentStepMetricTotalValue(Score, score);
    IncreaseCurrentEventMetricTotalValue(Score, score);
}

void GlobalGameMetricManager::FinalizeEventMetrics() {
    for (const MetricType type : {EventScore, EventGamesPlayed, EventKill}) FinalizeMetrics(type);
}

core::JsonMap GlobalGameMetricManager::ExportGlobalGameMetrics() const {
    core::JsonMap all;
    for (const GameMetric& metric : GameMetricList)
        all.Set(engine::EnumName(metric.MetricType_), metric.ExportToDictionary());
    return all;
}

bool GlobalGameMetricManager::CanImport(const core::JsonMap& dictionary) const {
    return std::ranges::all_of(GameMetricList, [&](const GameMetric& metric) {
        const core::Json& entry = EntryOf(dictionary, metric);
        // A null entry or an empty map counts as nothing to import; any other entry must be
        // readable. Keys that match no configured metric are not looked at.
        return entry.IsNull() || (entry.IsMap() && entry.AsMap().empty()) || GameMetric::ReadExport(entry);
    });
}

void GlobalGameMetricManager::ImportGlobalGameMetrics(const core::JsonMap& dictionary) {
    // Copies are uploaded from the results screen, so their running values are those of another device's match.
    const bool isInGame = game::CoreGameController::current && game::CoreGameController::current->IsInGame();
    for (GameMetric& metric : GameMetricList) {
        // During a match the running value is put back after the merge: with 40 here and 900 in
        // the copy, Current stays 40 while the other numbers keep the merged result.
        const int running = metric.MetricValue_.Current;
        metric.MergeImportedDictionary(EntryOf(dictionary, metric));
        if (isInGame) metric.MetricValue_.Current = running;
    }
}

void GlobalGameMetricManager::OverrideGlobalGameMetrics(const core::JsonMap& dictionary) {
    for (GameMetric& metric : GameMetricList) metric.OverrideWithImportedDictionary(EntryOf(dictionary, metric));
    engine::Preferences::Save();
}

}  // namespace player
