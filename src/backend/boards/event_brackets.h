#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "backend/http/envelope.h"

namespace backend {

struct Site;

/// The refusals of the event boards, as the game knows them.
enum BracketErrorCode {
    NonExistingAuthToken = 500008,
    ServerEventTableMissing = 1000001,
    RewardClaimed = 1000006,
    EventOngoing = 1000010,
    InvalidReward = 1000011,
    PlayerDidNotJoin = 1000012,
    /// Points sent for an event that has not begun or is over.
    EventNotRunning = 1000013,
};

/// An event whose board the back end keeps, as its row of the served "ServerEvent" table describes it.
struct BoardEvent {
    std::string key;
    std::int64_t start = 0;
    std::int64_t end = 0;
    int maxMembers = 0;
    /// The share of a bracket, in percent, whose rank wins the reward.
    int percentile = 0;

    /// The last rank that wins; 0 for an event without a reward.
    int RewardRank() const;
    /// Whether it takes players and points at `now`, in Unix seconds.
    bool IsRunning(std::int64_t now) const { return start <= now && now < end; }
};

/// The games that one account may hand in to one event's board, each under its own id: one every two minutes, day and
/// night, through a week-long event. Those past it are refused as too many, for good.
inline constexpr std::int64_t MaxSubmissionsPerEvent = 5'000;

/// How long after an event's end the points of a game begun while it ran are still taken: as long as such a game can
/// last, revive and all. Rewards are decided once it is out. The game's tuning of the same name sets it, and has the
/// same default.
inline constexpr const char* ScoreGraceSetting = "EventLeaderboardScoreGraceSeconds";
inline constexpr std::int64_t DefaultScoreGraceSeconds = 630;
std::int64_t ScoreGraceSeconds(const Site& site);

/// The enabled events with a board: those of the rolling calendar, and those of the served "ServerEvent" table, whose
/// rows win over the calendar's.
std::vector<BoardEvent> BoardEvents(const Site& site);
/// The keys of those events, as a JSON list. The entries of any other event can be neither read nor claimed.
std::string BoardEventKeys(const Site& site);

/// Adds to the rows of a "ServerEvent" table one for each event of the calendar that it lacks: a board as long as the
/// event, whose best 200 of a bracket of 500 win the reward.
void AddCalendarServerEvents(const Site& site, Json& table);

}  // namespace backend
