#pragma once

#include "skins/unlocks/unlock_condition_type.h"

namespace skins {

/// Where the game reports what the player has done. A skin that a report completes is unlocked inside the call.
/// Reports are dropped while there is no UnlockConditionController.
class UnlockConditionTracker {
public:
    static void OnKillIncrease(int valueIncrease);
    static void OnScoreIncrease(int valueIncrease);
    static void OnAIGamesIncrease(int valueIncrease);
    static void OnRevive();
    static void OnUseMoreLenghtBoost();
    static void OnUseSpeedBoost();
    static void OnUseInvicibilityBoost();
    /// Offers the match's kills and score as bests: the last match's when `final`, else the running one's.
    static void OnGameMetricsUpdated(bool final);
    /// Sets the best-score and best-kills conditions from the statistics, and the streak conditions from the streak.
    static void OnUpdateUnlockConditionMetrics();

    static void OnSkinChange();
    static void OnNameChange();
    static void OnPlayDailySkinChallenge();
    static void OnYoutubeVideosWatchedInrease();
    static void OnShareInrease();
    /// The streak of days, which may have fallen.
    static void OnDailyLoginUpdate(int value);
    /// The matches of the day.
    static void OnDailyGamesUpdate(int value);
    /// Looks whether all the colour skins are now unlocked.
    static void OnUnlockedSkin(int skinId);

    static void OnPlayLiveEvent();
    static void OnEventKillIncrease(int killAmount);
    static void OnEventScoreIncrease(int valueIncrease);
    static void OnEventRoamingPelletIncrease();
    static void OnEventLeaderboardReward();

    /// The statistic behind a type. For one that has none an error is logged and it is 0.
    static int GetCurrentValue(UnlockConditionType type);
};

}  // namespace skins
