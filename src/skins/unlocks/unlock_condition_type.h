/*
 * Numbers the things that an unlock condition can count and names the kinds of skin quest.
 */
#pragma once

#include "engine/describe/describe.h"

namespace skins {

/// What a condition counts. The configuration names these by number.
enum class UnlockConditionType {
    None,
    Kill,
    Score,
    KillBest,
    ScoreBest,
    GamesAITotal,
    GamesAIDaily,
    ConsecutiveLogin,
    PowerUpMoreLength,
    PowerUpSpeedUp,
    PowerUpInvincibility,
    SkinChange,
    NameChange,
    DailySkinChallenge,
    EventKillsTotal,
    EventScoreTotal,
    EventGamesPlayedTotal,
    EventHarvest2019RoamingPelletsTotal,
    EventChristmasRoamingPelletsTotal,
    EventLunarNewYear2020RoamingPelletsTotal,
    // The explicit 21 leaves 20 without a name. Without it this value and all the later ones would
    // move down by one, Locked from 23 to 22, and configured numbers would select other types.
    EventSpace2020RoamingPelletsTotal = 21,
    EventRoamingPelletsTotals,
    Locked,
    EventLeaderboard,
    YoutubeVideoWatchTotal,
    ShareTotal,
    DailyChallenge,
    Revive,
    // This is 29. A new type belongs after it, and in the list below as well, so that the existing
    // numbers keep their meaning.
    UnlockAllColor,
};
DESCRIBE_ENUM(UnlockConditionType, None, Kill, Score, KillBest, ScoreBest, GamesAITotal, GamesAIDaily, ConsecutiveLogin,
              PowerUpMoreLength, PowerUpSpeedUp, PowerUpInvincibility, SkinChange, NameChange, DailySkinChallenge,
              EventKillsTotal, EventScoreTotal, EventGamesPlayedTotal, EventHarvest2019RoamingPelletsTotal,
              EventChristmasRoamingPelletsTotal, EventLunarNewYear2020RoamingPelletsTotal,
              EventSpace2020RoamingPelletsTotal, EventRoamingPelletsTotals, Locked, EventLeaderboard,
              YoutubeVideoWatchTotal, ShareTotal, DailyChallenge, Revive, UnlockAllColor)

enum class SkinQuestType { NotAQuest, NormalQuest, LimitedQuest };

}  // namespace skins
