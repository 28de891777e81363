/*
 * Keeps one statistic's numbers in memory, mirrors them in the preferences and tells listeners of
 * changes. Init must run first, as it loads the stored numbers and starts a new period when the
 * old one is over. During play, updates change the current value and may raise the best, while
 * totals are added to separately. Exports of another copy are checked as a whole, merged or taken
 * over number by number, and then written back.
 */
#include "player/stats/game_metric.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "app/prefs/long_pref.h"
#include "app/time/game_time.h"
#include "engine/base/saturating.h"
#include "engine/describe/enum_names.h"
#include "engine/storage/preferences.h"
#include "game/match/core_game_controller.h"
#include "player/stats/encrypted_prefs.h"

namespace player {
namespace {

using engine::Preferences;
using engine::SaturatingAdd;

/// The six numbers by their names, in the order of the export.
using Numbers = boost::describe::describe_members<MetricValue, boost::describe::mod_public>;

// Calls visit with each number's name and member pointer. A public member added to MetricValue
// therefore joins the export and the merges by itself, and ReadExport then refuses entries that
// lack it.
template <class Visit>
void ForEachNumber(Visit visit) {
    boost::mp11::mp_for_each<Numbers>([&](auto member) { visit(member.name, member.pointer); });
}

bool IsEventGame() {
    // With no game running there is no controller, and the answer is no.
    const game::CoreGameController* controller = game::CoreGameController::current;
    return controller && controller->GameType() == game::GameType::Event;
}

void TakeOldValueIfLarger(const std::string& key, int& value) {
    // With 40 under the old key and 25 loaded, the value becomes 40. The old key stays, so the
    // comparison is repeated at each Init while CheckOldPrefs is set.
    if (!key.empty() && Preferences::HasKey(key)) value = std::max(value, Preferences::GetInt(key));
}

}  // namespace

void GameMetric::Init() {
    MetricValue_.Best = EncryptedPrefs::GetInt(PrefsKey, InitialBestValue);
    MetricValue_.Total = EncryptedPrefs::GetInt(PrefsKeyTotal);
    MetricValue_.CurrentStepTotal = Preferences::GetInt(PrefsKeyCurrentStepTotal);
    MetricValue_.CurrentEventTotal = Preferences::GetInt(PrefsKeyCurrentEventTotal);
    // A metric with a reset period carries on from its stored best, while others start each
    // session at the initial value.
    MetricValue_.Current = ResetType != MetricsResetTimespan::None ? MetricValue_.Best : InitialCurrentValue;
    if (ModifyPrefs) {
        ResetBest();
        ResetTotalMetric();
    }
    if (CheckOldPrefs) {
        TakeOldValueIfLarger(OldPrefsKey, MetricValue_.Best);
        TakeOldValueIfLarger(OldPrefsKeyTotal, MetricValue_.Total);
    }
    // Must come last: an expired period then also clears a best that was just loaded or taken from
    // the old keys.
    CheckAndResetData();
}

void GameMetric::CheckAndResetData() {
    if (ResetType == MetricsResetTimespan::None) return;
    const std::int64_t today = app::GameTime::ServerTimeTodayWithTimezoneOffset();
    // Zero means no period was ever recorded. The first one then starts today without wiping the
    // best.
    if (const std::int64_t last = app::GetLongPref(TimestampPrefsKey); last != 0) {
        // A weekly metric stamped on day 10 stays as it is on day 16 and resets on day 17. If the
        // clock has gone back, the difference is negative and nothing is reset.
        if (engine::SaturatingSubtract(today, last) < static_cast<int>(ResetType) * app::GameTime::SecondsInADay)
            return;
        ResetBest();
    }
    // The new period starts today and not at the old one's end, so several missed periods lead to
    // one reset.
    app::SetLongPref(TimestampPrefsKey, today);
}

void GameMetric::Update(int value, bool notifyListeners) {
    // With ForceToBiggerValue a value that is not larger is dropped, yet listeners are still sent
    // the unchanged numbers below.
    if (!ForceToBiggerValue || value > MetricValue_.Current) UpdateCurrentMetricValue(value, notifyListeners);
    if (notifyListeners) SendMetricsToListeners();
}

void GameMetric::UpdateCurrentMetricValue(int newValue, bool notifyNewBestListeners) {
    MetricValue_.Current = newValue;
    const std::int64_t multiplier = Multiplier;
    // The multiplier turns the comparison round where less is better: with -1 and a best of 5, a 3
    // gives -3 > -5 and wins, while a 7 does not. An equal value is no new best. The products are
    // 64 bits wide, so negating the smallest int cannot overflow. With -1, InitialBestValue has to
    // be above real results, or none could beat it.
    if (!notifyNewBestListeners || newValue * multiplier <= MetricValue_.Best * multiplier) return;
    MetricValue_.Best = newValue;
    OnNewBest();
    EncryptedPrefs::SetInt(PrefsKey, MetricValue_.Best);
}

void GameMetric::IncreaseMetricValue(int value) {
    // Goes past the ForceToBiggerValue test in Update, so a negative step does lower the current
    // value. The sum stops at the limits of int and does not wrap.
    UpdateCurrentMetricValue(SaturatingAdd(MetricValue_.Current, value), true);
    SendMetricsToListeners();
}

void GameMetric::IncreateMetricTotalValue(int value) {
    // Changes neither current nor best, and tells no listener.
    MetricValue_.Total = SaturatingAdd(MetricValue_.Total, value);
    EncryptedPrefs::SetInt(PrefsKeyTotal, MetricValue_.Total);
}

void GameMetric::IncreaseCurrentStepMetricTotalValue(int value) {
    // Outside an event game both the number and its preference stay as they are.
    if (!IsEventGame()) return;
    MetricValue_.CurrentStepTotal = SaturatingAdd(MetricValue_.CurrentStepTotal, value);
    Preferences::SetInt(PrefsKeyCurrentStepTotal, MetricValue_.CurrentStepTotal);
}

void GameMetric::IncreaseCurrentEventMetricTotalValue(int value) {
    if (!IsEventGame()) return;
    MetricValue_.CurrentEventTotal = SaturatingAdd(MetricValue_.CurrentEventTotal, value);
    Preferences::SetInt(PrefsKeyCurrentEventTotal, MetricValue_.CurrentEventTotal);
}

void GameMetric::ResetCurrentStepTotal() {
    MetricValue_.CurrentStepTotal = InitialCurrentValue;
    Preferences::SetInt(PrefsKeyCurrentStepTotal, 0);
}

void GameMetric::ResetCurrentEventTotal() {
    MetricValue_.CurrentEventTotal = InitialCurrentValue;
    Preferences::SetInt(PrefsKeyCurrentEventTotal, 0);
}

void GameMetric::ResetTotalMetric() {
    MetricValue_.Total = 0;
    EncryptedPrefs::SetInt(PrefsKeyTotal, 0);
}

void GameMetric::ResetBest() {
    ResetCurrent();
    MetricValue_.Best = InitialBestValue;
    EncryptedPrefs::SetInt(PrefsKey, MetricValue_.Best);
    // Listeners hear of the reset through the same call as for a real new best, so one that shows
    // the best must accept a worse value.
    OnNewBest();
}

// Both walk by index, because a listener may register another.
void GameMetric::SendMetricsToListeners() const {
    for (std::size_t i = 0; i < _listeners.size(); ++i) {
        // References that have become empty are skipped but stay in the list.
        if (IGameMetric* listener = _listeners[i]) listener->OnMetricUpdate(MetricValue_);
    }
}

void GameMetric::OnNewBest() const {
    for (std::size_t i = 0; i < _listeners.size(); ++i) {
        // The cast gives null both for an empty reference and for a listener that does not follow
        // the best, so one test covers both.
        if (auto* listener = dynamic_cast<IGameMetricsBest*>(_listeners[i].Get())) listener->OnNewBest(MetricValue_);
    }
}

core::JsonMap GameMetric::ExportToDictionary() const {
    core::JsonMap entry;
    ForEachNumber([&](const char* name, auto number) { entry.Set(name, MetricValue_.*number); });
    return entry;
}

std::optional<MetricValue> GameMetric::ReadExport(const core::Json& entry) {
    MetricValue value;
    bool isWhole = true;
    ForEachNumber([&](const char* name, auto number) {
        // The flag gathers over all numbers, and the values go into a local copy, so a half-valid
        // entry never reaches MetricValue_.
        isWhole &= entry[name].IsInt();
        value.*number = static_cast<int>(entry[name].AsInt());
    });
    return isWhole ? std::optional(value) : std::nullopt;
}

void GameMetric::MergeImportedDictionary(const core::Json& entry) {
    const std::optional<MetricValue> other = ReadExport(entry);
    if (!other) return;
    ReportUnknownType();
    // For a position the smaller number is kept: 4 here and 2 there gives 2. Otherwise the larger
    // one is, so totals of 100 and 80 give 100 and not 180, and merging the same export twice
    // changes nothing more. Listeners are not told.
    MetricType_ == MetricType::TopPosition ? MergeMin(*other) : MergeMax(*other);
    Store();
}

void GameMetric::OverrideWithImportedDictionary(const core::Json& entry) {
    const std::optional<MetricValue> other = ReadExport(entry);
    if (!other) return;
    ReportUnknownType();
    // Types other than TopPosition take the whole import, even where its numbers are smaller.
    MetricType_ == MetricType::TopPosition ? MergeMin(*other) : MergeOverride(*other);
    Store();
}

void GameMetric::MergeMin(const MetricValue& other) {
    ForEachNumber(
        [&](const char*, auto number) { MetricValue_.*number = std::min(MetricValue_.*number, other.*number); });
}

void GameMetric::MergeMax(const MetricValue& other) {
    ForEachNumber(
        [&](const char*, auto number) { MetricValue_.*number = std::max(MetricValue_.*number, other.*number); });
}

void GameMetric::ReportUnknownType() const {
    // Only reports. The caller goes on and treats the unnamed type like any other that is not
    // TopPosition.
    if (engine::IsNamed(MetricType_)) return;
    engine::LogError("Unhandled metrics case for merging, please add the case {}", engine::EnumName(MetricType_));
}

void GameMetric::Store() const {
    // Current has no preference of its own, as Init derives it again from the best or the initial
    // value.
    EncryptedPrefs::SetInt(PrefsKey, MetricValue_.Best);
    EncryptedPrefs::SetInt(PrefsKeyTotal, MetricValue_.Total);
    Preferences::SetInt(PrefsKeyCurrentStepTotal, MetricValue_.CurrentStepTotal);
    Preferences::SetInt(PrefsKeyCurrentEventTotal, MetricValue_.CurrentEventTotal);
}

}  // namespace player
