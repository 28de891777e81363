#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "player/stats/game_metric.h"

namespace game {
enum class GameType;
}

namespace player {

/// The running totals that an increase of a statistic adds to besides this match's value.
struct MetricTotals {
    bool total = true;
    bool currentStep = true;
    bool currentEvent = true;
};
/// A score that grows within a life counts towards the totals only once the life has ended.
inline constexpr MetricTotals ThisMatchOnly{.total = false, .currentStep = false, .currentEvent = false};

/// The player's statistics. The match feeds them, the screens and the unlock conditions read them, and they travel as
/// one JSON object in the profile file and the cloud save. Asking for a type that is not configured throws.
class GlobalGameMetricManager : public engine::Component {
public:
    /// Others register their listeners as they wake.
    static constexpr int ExecutionOrder = -800;
    static inline Ref<GlobalGameMetricManager> Instance;

    std::vector<GameMetric> GameMetricList;

    GameMetric& Metric(MetricType type);
    MetricValue GetMetricValue(MetricType type) { return Metric(type).MetricValue_; }
    /// All zero until the main scene has brought the statistics.
    static MetricValue ValueOf(MetricType type) { return Instance ? Instance->GetMetricValue(type) : MetricValue(); }
    void RegisterToMetric(IGameMetric* listener) {
        Metric(listener->TargetMetric()).RegisterGameMetricListener(listener);
    }

    void UpdateMetric(MetricType type, int currentValue, bool notifyListeners) {
        Metric(type).Update(currentValue, notifyListeners);
    }
    void IncrementMetric(MetricType type, MetricTotals totals = {});
    /// Adds to this match's value, and to the running totals that `totals` names.
    void IncreaseMetricValue(MetricType type, int valueIncrease, MetricTotals totals = {});
    void IncreaseMetricTotalValue(MetricType type, int valueIncrease);
    void IncreaseCurrentStepMetricTotalValue(MetricType type, int valueIncrease);
    void IncreaseCurrentEventMetricTotalValue(MetricType type, int valueIncrease);
    void FinalizeMetrics(MetricType type) { Metric(type).FinalizeMetricValues(); }

    void ResetMetric(MetricType type) { Metric(type).ResetCurrent(); }
    void ResetCurrentStepTotalMetric(MetricType type) { Metric(type).ResetCurrentStepTotal(); }
    void ResetCurrentEventTotalMetric(MetricType type) { Metric(type).ResetCurrentEventTotal(); }
    void ResetLiveEventCurrentStepMetrics();
    void ResetLiveEventCurrentEventMetrics();
    /// Everything but the last match's values goes back to how a new player has it.
    void ResetCurrentMetrics();
    /// Leaves no trace of the previous player.
    void ResetForAnotherProfile();

    /// For a new match, not a revive. It starts from nothing, whatever a loaded save or the cloud left in Current.
    void OnGameStart();
    void OnEnemyElimination(game::GameType gameType);
    /// When the player leaves the results screen.
    void OnGameEnd();
    void FinalizeEventGameEndMetrics(game::GameType gameType, int currentGameScore);
    /// Adds a finished life's score to the three totals.
    void AddToScoreTotals(int score);
    /// Closes the score, the games and the kills of an event game.
    void FinalizeEventMetrics();

    core::JsonMap ExportGlobalGameMetrics() const;
    /// Whether every entry of an export that names a configured statistic is whole or empty.
    bool CanImport(const core::JsonMap& dictionary) const;
    /// Keeps the better of each pair of numbers.
    void ImportGlobalGameMetrics(const core::JsonMap& dictionary);
    void OverrideGlobalGameMetrics(const core::JsonMap& dictionary);

private:
    void Awake() override;
    void OnApplicationPause(bool isPaused) override;

    DESCRIBE(GlobalGameMetricManager, (Component), GameMetricList)
};

}  // namespace player
