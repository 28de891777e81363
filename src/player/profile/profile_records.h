#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/base/saturating.h"
#include "engine/describe/describe.h"

namespace player {

/// A count of days on which the game was opened.
struct DailyLoginTracker {
    /// Unix seconds of the midnight that began the last counted day.
    std::int64_t LastLoginTimestamp = 0;
    int LoginCount = 0;

    void Update(std::int64_t timestamp) { *this = {timestamp, engine::SaturatingAdd(LoginCount, 1)}; }
    void Reset(std::int64_t timestamp) { *this = {timestamp, 1}; }
    void Merge(const DailyLoginTracker& other) {
        *this = {std::max(LastLoginTimestamp, other.LastLoginTimestamp), std::max(LoginCount, other.LoginCount)};
    }
    bool operator==(const DailyLoginTracker&) const = default;

    DESCRIBE(DailyLoginTracker, (), LastLoginTimestamp, LoginCount)
};

/// The player's progress towards one unlock condition.
struct UnlockConditionUserInfo {
    int ID = 0;
    int CurrentValue = 0;
    bool HasUnlockedBefore = false;

    void ResetUnlockCondition() { *this = {.ID = ID}; }

    DESCRIBE(UnlockConditionUserInfo, (), ID, CurrentValue, HasUnlockedBefore)
};

/// The player's progress towards one skin. Two are equal when they are about the same skin.
struct SkinUserInfo {
    int ID = 0;
    player::UnlockConditionUserInfo UnlockConditionUserInfo;

    bool operator==(const SkinUserInfo& other) const { return ID == other.ID; }

    DESCRIBE(SkinUserInfo, (), ID, UnlockConditionUserInfo)
};

struct EventLeaderboardRankRecord {
    std::string EventId;
    int Rank = 0;

    DESCRIBE(EventLeaderboardRankRecord, (), EventId, Rank)
};

/// Points of the event boards that the back end has yet to acknowledge. The back end applies an id once, so the
/// submission may be sent again until it is acknowledged.
struct EventLeaderboardSubmission {
    std::string Id;
    std::string EventId;
    int Points = 0;
    /// When its game began, in server Unix seconds; 0 when not known.
    std::int64_t GameStart = 0;

    DESCRIBE(EventLeaderboardSubmission, (), Id, EventId, Points, GameStart)
};

/// The most submissions that wait; the oldest goes first.
inline constexpr std::size_t MaxPendingEventLeaderboardSubmissions = 256;
/// The most ids of answered submissions that the profile remembers, the latest. A merge with an older copy that still
/// holds one of them as waiting drops it, as the back end knows a repeat only among the few it took last.
inline constexpr std::size_t MaxAnsweredEventLeaderboardSubmissions = 256;
/// The most ended boards that the profile remembers as settled, the latest: their result is known and will never be
/// told, so a later start waits for none of them. A board counts only among the last few events.
inline constexpr std::size_t MaxSettledEventLeaderboardResults = 16;

struct EventLeaderboardScoreTarget {
    std::string EventId;
    std::string Name;
    /// A decimal integer.
    std::string Score;

    DESCRIBE(EventLeaderboardScoreTarget, (), EventId, Name, Score)
};

}  // namespace player
