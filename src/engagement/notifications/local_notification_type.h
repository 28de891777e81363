#pragma once

#include <string>

#include "engine/describe/describe.h"

namespace engagement {

/// What a notification reports itself as; also the id of the reminders defined in code. Quest reminders are scheduled
/// under their skin's id + SkinQuestIdOffset and report SkinQuest.
enum class LocalNotificationType {
    None = 0,
    MoreMass = 1,
    SkinChallenge = 2,
    EventEndsSoon = 3,
    WeeklyLiveEvent = 4,
    EventLeaderboard = 5,
    DailyBadge = 6,
    HungrySnake = 7,
    MissSnake = 8,
    HighScore = 9,
    LERemindMe = 10,
    SkinQuest = 11,
};
DESCRIBE_ENUM(LocalNotificationType, None, MoreMass, SkinChallenge, EventEndsSoon, WeeklyLiveEvent, EventLeaderboard,
              DailyBadge, HungrySnake, MissSnake, HighScore, LERemindMe, SkinQuest)

inline constexpr int SkinQuestIdOffset = 5000;

/// How a configured reminder's fire time follows from its value and time of day.
enum class LocalNotificationTriggerType {
    FixedWeekDay = 1,
    DaysAfterSession = 2,
    DailyRedBadge = 3,
    LERemindMe = 4,
    HighScore = 5,
};

/// The member's name for a known kind, else the number: what analytics and the log call a campaign.
std::string LocalNotificationTypeName(int campaignId);

}  // namespace engagement
