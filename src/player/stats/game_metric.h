#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/json/json.h"
#include "engine/base/event.h"
#include "player/stats/metric_value.h"

namespace player {

/// In days.
enum class MetricsResetTimespan { None = 0, Daily = 1, Weekly = 7 };
DESCRIBE_ENUM(MetricsResetTimespan, None, Daily, Weekly)

/// One statistic: its numbers, the preferences that mirror them, and who is watching it.
class GameMetric {
public:
    static constexpr int INITIAL_METRIC_VALUE = 0;

    MetricType MetricType_ = MetricType::Score;
    /// Best and total are stored scrambled.
    std::string PrefsKey;
    std::string PrefsKeyTotal;
    std::string PrefsKeyCurrentStepTotal;
    std::string PrefsKeyCurrentEventTotal;
    /// Plain values of an earlier version, taken at start when CheckOldPrefs is set and they are larger.
    std::string OldPrefsKey;
    std::string OldPrefsKeyTotal;
    std::string TimestampPrefsKey;
    bool CheckOldPrefs = false;
    /// For developers: wipes best and total at every start.
    bool ModifyPrefs = false;
    MetricValue MetricValue_;
    /// -1 where less is better.
    int Multiplier = 1;
    int InitialBestValue = INITIAL_METRIC_VALUE;
    int InitialCurrentValue = INITIAL_METRIC_VALUE;
    bool ForceToBiggerValue = false;
    MetricsResetTimespan ResetType = MetricsResetTimespan::None;

    void Init();
    /// Begins a new period when the old one is over.
    void CheckAndResetData();

    /// Only an update that notifies can set a new best.
    void Update(int value, bool notifyListeners);
    void UpdateCurrentMetricValue(int newValue, bool notifyNewBestListeners);
    void IncreaseMetricValue(int value);
    void IncreateMetricTotalValue(int value);
    /// These two count only in event games.
    void IncreaseCurrentStepMetricTotalValue(int value);
    void IncreaseCurrentEventMetricTotalValue(int value);
    void FinalizeMetricValues() { MetricValue_.FinalizeMetricValue(); }

    void ResetCurrent() { MetricValue_.Current = InitialCurrentValue; }
    void ResetCurrentStepTotal();
    void ResetCurrentEventTotal();
    void ResetTotalMetric();
    void ResetBest();

    void RegisterGameMetricListener(IGameMetric* listener) { _listeners.emplace_back(listener); }
    void SendMetricsToListeners() const;
    void OnNewBest() const;

    core::JsonMap ExportToDictionary() const;
    /// Nothing unless all six numbers are there as integers.
    static std::optional<MetricValue> ReadExport(const core::Json& entry);
    /// Both leave everything as it is for an entry that ReadExport refuses.
    void MergeImportedDictionary(const core::Json& entry);
    void OverrideWithImportedDictionary(const core::Json& entry);

    void MergeMin(const MetricValue& other);
    void MergeMax(const MetricValue& other);
    void MergeOverride(const MetricValue& other) { MetricValue_ = other; }

private:
    void ReportUnknownType() const;
    void Store() const;

    std::vector<Ref<IGameMetric>> _listeners;

    DESCRIBE(GameMetric, (), MetricType_, PrefsKey, PrefsKeyTotal, PrefsKeyCurrentStepTotal, PrefsKeyCurrentEventTotal,
             OldPrefsKey, OldPrefsKeyTotal, TimestampPrefsKey, CheckOldPrefs, ModifyPrefs, Multiplier, InitialBestValue,
             InitialCurrentValue, ForceToBiggerValue, ResetType)
};

}  // namespace player
