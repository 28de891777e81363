/*
 * Converts pending results to and from JSON and books them into the metrics, skins, quests or
 * event board. The stored "Kind" decides which class is rebuilt, and an entry that does not fit
 * yields null, which the loader leaves out. TryApplyUpdate may find that it is too early and do
 * nothing; _isApplied then stays false and the list keeps the update for another attempt.
 */
#include "player/pending/pending_metric_update.h"

#include <limits>

#include "game/match/core_game_controller.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "player/stats/global_game_metric_manager.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/unlocks/unlock_condition_tracker.h"

namespace player {
namespace {

// These names are part of the stored data: after a rename, FromJson would no longer recognise
// results saved under the old one.
constexpr std::string_view ScoreKind = "PendingScoreUpdate";
constexpr std::string_view QuestKind = "PendingSkinQuestScoreUpdate";
constexpr std::string_view BoardKind = "PendingEventBoardScoreUpdate";

core::Json Stored(std::string_view kind, const PendingScore& score) {
    return core::JsonMap{{"Kind", kind}, {"ScoreData", score.ToJson()}};
}

}  // namespace

std::shared_ptr<IPendingMetricUpdate> IPendingMetricUpdate::FromJson(const core::Json& json) {
    const std::string& kind = json["Kind"].AsText();
    // Board results have their own fields instead of "ScoreData", so they are dealt with before
    // that is read.
    if (kind == BoardKind) {
        const std::int64_t points = json["Score"].AsInt();
        // Checked while still 64 bits wide: 3000000000 would not fit into an int and is refused,
        // as is 0.
        if (points <= 0 || points > std::numeric_limits<int>::max()) return nullptr;
        return std::make_shared<PendingEventBoardScoreUpdate>(json["EventKey"].AsText(), static_cast<int>(points));
    }
    const std::shared_ptr<PendingScore> score = PendingScore::FromJson(json["ScoreData"]);
    if (score && kind == ScoreKind) return std::make_shared<PendingScoreUpdate>(score);

    // The kind and the type of score have to agree; a quest entry that holds an ordinary score
    // gives null.
    const auto questScore = std::dynamic_pointer_cast<PendingSkinQuestScore>(score);
    if (questScore && kind == QuestKind) return std::make_shared<PendingSkinQuestScoreUpdate>(questScore);
    return nullptr;
}

void PendingScoreUpdate::TryApplyUpdate() {
    using enum MetricType;
    GlobalGameMetricManager* metrics = GlobalGameMetricManager::Instance;
    // Checked before anything is changed, so an update that cannot run yet leaves no half-booked
    // game behind.
    if (!ScoreData->ShouldApplyUpdate() || !metrics || !game::CoreGameController::current) return;

    // The score goes in before the metrics are finalised below, so that they are closed with this
    // game's value.
    metrics->UpdateMetric(Score, ScoreData->Score, true);
    metrics->AddToScoreTotals(ScoreData->Score);
    skins::UnlockConditionTracker::OnScoreIncrease(ScoreData->Score);
    skins::SkinController::Current->SaveUpdatedSkins();
    for (const MetricType type : {Kill, Die, Score}) metrics->FinalizeMetrics(type);
    ScoreData->ApplyScoreUpdate();
    metrics->ResetMetric(TopPosition);
    skins::UnlockConditionTracker::OnGameMetricsUpdated(true);
    // Set after all the steps, since the list drops an update as soon as this is true.
    _isApplied = true;
}

core::Json PendingScoreUpdate::ToJson() const {
    return Stored(ScoreKind, *ScoreData);
}

void PendingSkinQuestScoreUpdate::TryApplyUpdate() {
    if (!ScoreData->ShouldApplyUpdate()) return;
    ScoreData->ApplyScoreUpdate();
    _isApplied = true;
}

core::Json PendingSkinQuestScoreUpdate::ToJson() const {
    return Stored(QuestKind, *ScoreData);
}

void PendingEventBoardScoreUpdate::TryApplyUpdate() {
    // The board's answer is taken over as it is: false leaves the points pending.
    _isApplied = leaderboards::EventLeaderboardManager::TryBookPointsOfEndedGame(EventKey, Score);
}

core::Json PendingEventBoardScoreUpdate::ToJson() const {
    return core::JsonMap{{"Kind", BoardKind}, {"EventKey", EventKey}, {"Score", Score}};
}

}  // namespace player
