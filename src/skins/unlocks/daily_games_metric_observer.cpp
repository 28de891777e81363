/*
 * Registers for its target metric once the skins have loaded, and hands the metric's best value to
 * the unlock condition tracker.
 */
#include "skins/unlocks/daily_games_metric_observer.h"

#include "player/stats/global_game_metric_manager.h"
#include "skins/catalogue/skin_events.h"
#include "skins/unlocks/unlock_condition_tracker.h"

namespace skins {

void DailyGamesMetricObserver::OnEnable() {
    app::GlobalObserver::AddObserver<OnFinishLoadingSkinEvent>(this, &DailyGamesMetricObserver::Initialize);
}

void DailyGamesMetricObserver::OnDisable() {
    app::GlobalObserver::RemoveObserver<OnFinishLoadingSkinEvent>(this, &DailyGamesMetricObserver::Initialize);
}

void DailyGamesMetricObserver::Initialize(const OnFinishLoadingSkinEvent&) {
    const auto& statistics = player::GlobalGameMetricManager::Instance;
    // The order of the two tests matters: without a statistics manager the flag stays unset and a
    // later load event can try again, while after a success further load events do not register
    // twice.
    if (!statistics || std::exchange(_isInitialized, true)) return;
    statistics->RegisterToMetric(this);
    // Passes on the best that already stands, without waiting for a new one.
    OnNewBest(statistics->GetMetricValue(TargetMetric()));
}

void DailyGamesMetricObserver::OnNewBest(player::MetricValue value) {
    UnlockConditionTracker::OnDailyGamesUpdate(value.Best);
}

}  // namespace skins
