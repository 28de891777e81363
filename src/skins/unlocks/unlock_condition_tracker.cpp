/*
 * Translates game events into reports by condition type and passes them to the current
 * UnlockConditionController. Three small helpers fix the meaning of the number: Add for an
 * increment, Set for a value that replaces the old one even when lower, Raise for a candidate that
 * counts only when higher. Choosing the wrong helper would count progress twice or keep a value
 * that should have dropped. GetCurrentValue goes the other way and reads the player's statistics,
 * so that a condition's value can be taken from them.
 */
#include "skins/unlocks/unlock_condition_tracker.h"

#include "app/features/features.h"
#include "engine/describe/enum_names.h"
#include "player/profile/daily_login_tracking_feature.h"
#include "player/profile/local_user.h"
#include "player/stats/global_game_metric_manager.h"
#include "skins/unlocks/unlock_condition_controller.h"

namespace skins {
namespace {

using player::GlobalGameMetricManager;
using player::MetricType;
using enum UnlockConditionType;

// OnUnlockedSkin wants all eight of these unlocked. The ids 4 and 8 are not among them, and the
// order has no effect.
constexpr int ColorSkinIDs[] = {7, 9, 3, 2, 6, 5, 0, 1};
// Added to EventLeaderboard conditions at each reward, so two rewards add 1800.
constexpr int LeaderboardRewardValue = 900;

// With a condition standing at 40, a report of 35 through Add makes 75, through Set makes 35, and
// through Raise leaves 40.
void Report(UnlockConditionType type, int value, bool cumulative, bool forced) {
    const auto& conditions = UnlockConditionController::Current;
    if (conditions) conditions->UpdateUnlockedConditionsIfNeeded(type, value, cumulative, forced);
}
void Add(UnlockConditionType type, int value) {
    Report(type, value, true, true);
}
void Set(UnlockConditionType type, int value) {
    Report(type, value, false, true);
}
void Raise(UnlockConditionType type, int value) {
    Report(type, value, false, false);
}

const player::DailyLoginTrackingFeature* LoginTracking() {
    return app::Features::GetFeature<player::DailyLoginTrackingFeature>();
}

// Gives 0 both for a missing feature and for a count of 0. A caller that must tell these apart has
// to test LoginTracking() itself.
int LoginStreak() {
    const auto* logins = LoginTracking();
    return logins ? logins->Tracker.LoginCount : 0;
}

}  // namespace

// Takes the kills gained since the last call, not a running total: 3 and then 2 add up to 5,
// whereas passing 3 and then 5 would count the first three again.
void UnlockConditionTracker::OnKillIncrease(int valueIncrease) {
    Add(Kill, valueIncrease);
}

void UnlockConditionTracker::OnScoreIncrease(int valueIncrease) {
    Add(Score, valueIncrease);
}

void UnlockConditionTracker::OnAIGamesIncrease(int valueIncrease) {
    Add(GamesAITotal, valueIncrease);
}

void UnlockConditionTracker::OnRevive() {
    Add(Revive, 1);
}

void UnlockConditionTracker::OnUseMoreLenghtBoost() {
    Add(PowerUpMoreLength, 1);
}

void UnlockConditionTracker::OnUseSpeedBoost() {
    Add(PowerUpSpeedUp, 1);
}

void UnlockConditionTracker::OnUseInvicibilityBoost() {
    Add(PowerUpInvincibility, 1);
}

void UnlockConditionTracker::OnSkinChange() {
    Add(SkinChange, 1);
}

void UnlockConditionTracker::OnNameChange() {
    Add(NameChange, 1);
}

void UnlockConditionTracker::OnPlayDailySkinChallenge() {
    Add(DailySkinChallenge, 1);
}

void UnlockConditionTracker::OnYoutubeVideosWatchedInrease() {
    Add(YoutubeVideoWatchTotal, 1);
}

void UnlockConditionTracker::OnShareInrease() {
    Add(ShareTotal, 1);
}

void UnlockConditionTracker::OnPlayLiveEvent() {
    Add(EventGamesPlayedTotal, 1);
}

void UnlockConditionTracker::OnEventKillIncrease(int killAmount) {
    Add(EventKillsTotal, killAmount);
}

void UnlockConditionTracker::OnEventScoreIncrease(int valueIncrease) {
    Add(EventScoreTotal, valueIncrease);
}

void UnlockConditionTracker::OnEventLeaderboardReward() {
    Add(EventLeaderboard, LeaderboardRewardValue);
}

// One pellet is offered to four event types, since the call does not say which event is running.
// GetCurrentValue likewise gives these four types one shared statistic.
void UnlockConditionTracker::OnEventRoamingPelletIncrease() {
    Add(EventHarvest2019RoamingPelletsTotal, 1);
    Add(EventChristmasRoamingPelletsTotal, 1);
    Add(EventLunarNewYear2020RoamingPelletsTotal, 1);
    Add(EventSpace2020RoamingPelletsTotal, 1);
}

void UnlockConditionTracker::OnDailyLoginUpdate(int value) {
    Set(ConsecutiveLogin, value);
}

// Set lets the count fall when a new day begins: after 5 matches yesterday, a report of 1 today
// gives 1, which Raise would have ignored.
void UnlockConditionTracker::OnDailyGamesUpdate(int value) {
    Set(GamesAIDaily, value);
}

// Raise makes repeated calls during a match harmless: with a best of 40, a running 35 changes
// nothing and 52 lifts it to 52.
void UnlockConditionTracker::OnGameMetricsUpdated(bool final) {
    const auto which = final ? player::MetricValueType::last : player::MetricValueType::current;
    Raise(KillBest, GlobalGameMetricManager::ValueOf(MetricType::Kill).GetValueByType(which));
    Raise(ScoreBest, GlobalGameMetricManager::ValueOf(MetricType::Score).GetValueByType(which));
}

// Without the login feature the streak is left out altogether, because LoginStreak() would give 0
// and Set would wipe the progress.
void UnlockConditionTracker::OnUpdateUnlockConditionMetrics() {
    Set(ScoreBest, GetCurrentValue(ScoreBest));
    Set(KillBest, GetCurrentValue(KillBest));
    // The profile keeps the longest streak that a condition has seen, so a reload would bring back a broken one.
    if (LoginTracking()) Set(ConsecutiveLogin, LoginStreak());
}

// The id is ignored and the profile is asked about every colour skin, so the new skin must already
// be recorded there when this is called. Once all are held, each later call adds 1 again.
void UnlockConditionTracker::OnUnlockedSkin(int /*skinId*/) {
    if (std::ranges::all_of(ColorSkinIDs, player::LocalUser::IsSkinUnlocked)) Add(UnlockAllColor, 1);
}

int UnlockConditionTracker::GetCurrentValue(UnlockConditionType type) {
    switch (type) {
        case Kill: return GlobalGameMetricManager::ValueOf(MetricType::Kill).Total;
        case Score: return GlobalGameMetricManager::ValueOf(MetricType::Score).Total;
        case KillBest: return GlobalGameMetricManager::ValueOf(MetricType::Kill).Best;
        case ScoreBest: return GlobalGameMetricManager::ValueOf(MetricType::Score).Best;
        case GamesAITotal: return GlobalGameMetricManager::ValueOf(MetricType::GamesAI).Total;
        // No statistic is read for the matches of the day, so the value starts from 0 without an
        // error; OnDailyGamesUpdate supplies the real count.
        case GamesAIDaily: return 0;
        case ConsecutiveLogin: return LoginStreak();
        case EventKillsTotal: return GlobalGameMetricManager::ValueOf(MetricType::EventKill).Total;
        case EventScoreTotal: return GlobalGameMetricManager::ValueOf(MetricType::EventScore).Total;
        case EventGamesPlayedTotal: return GlobalGameMetricManager::ValueOf(MetricType::EventGamesPlayed).Total;
        case EventHarvest2019RoamingPelletsTotal:
        case EventChristmasRoamingPelletsTotal:
        case EventLunarNewYear2020RoamingPelletsTotal:
        case EventSpace2020RoamingPelletsTotal:
            return GlobalGameMetricManager::ValueOf(MetricType::EventRoamingPelletsCollected).Total;
        case YoutubeVideoWatchTotal: return GlobalGameMetricManager::ValueOf(MetricType::YoutubeVideosWatched).Total;
        case ShareTotal: return GlobalGameMetricManager::ValueOf(MetricType::Share).Total;
        // Types that are counted only through reports, such as Revive or SkinChange, end here as
        // well. A newly added type does too until it gets a case, and the log is the only sign of
        // it.
        default: engine::LogError("Couldn't find value for a condition of type {}", engine::EnumName(type)); return 0;
    }
}

}  // namespace skins
