#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/json/json.h"

namespace app {
struct ServerEventConfig;
}

namespace leaderboards {

/// One tier of an event board's rewards. Only the first tier's share is read.
struct RewardTier {
    /// The share of a bracket, in percent, that wins.
    int percentile = 0;
    std::string reward;
    int showBottom = 0;
};

/// A player's score as the server reports it; every field as the server sent it, none when it sent no text.
struct ServerEventScoreObject {
    std::optional<std::string> appName;
    std::optional<std::string> eventId;
    std::optional<std::string> ovUserId;
    std::optional<std::string> score;
    std::optional<std::string> timestamp;
    /// Whatever the server keeps with the score, untouched.
    core::Json jsonData;

    ServerEventScoreObject() = default;
    explicit ServerEventScoreObject(const core::JsonMap& entry);
};

/// One tier of an event as the server's list of tiers gives it, with the score that stands at it.
struct RewardTiersScoreObject {
    ServerEventScoreObject scoreObject;
    int percentile = 0;
    std::string reward;
    int initialRank = 0;

    explicit RewardTiersScoreObject(const core::JsonMap& entry);
};

/// The board side of a live event: its key, its time, the size of a bracket and the tiers that win its reward.
struct ServerEvent {
    /// The decimal id of the live event.
    std::string EventKey;
    bool Enabled = false;
    std::string Region;
    std::string Recurrence;
    std::string ScoringMethod;
    int MaxMembers = 0;
    /// Only from the server's list of events.
    std::optional<std::vector<RewardTiersScoreObject>> RewardTierScores;
    std::int64_t StartTimeUnix = 0;
    std::int64_t DurationSeconds = 0;
    /// None unless the live event has a bracketed board.
    std::optional<std::vector<RewardTier>> RewardTiers;
    /// Only from the server's list of events.
    std::optional<ServerEventScoreObject> playerScore;
    int EventId = 0;

    ServerEvent() = default;
    explicit ServerEvent(const app::ServerEventConfig& config);
    /// From an entry of the server's list of events. That list gives no duration, so such an event never runs.
    ServerEvent(std::string eventKey, const core::Json& entry);

    std::int64_t EndTimeUnix() const;
    /// Runs now by the server's clock; never before that clock is known.
    bool IsOngoing() const;
    /// Over by the server's clock, and past the grace in which the back end still takes the points of its games.
    bool AreRanksFinal() const;
    std::string ToString() const;
};

/// An event of the table. The table may be rebuilt at any time; a holder keeps the event it was given.
using ServerEventPtr = std::shared_ptr<const ServerEvent>;

/// The table of the event boards by key, made from the configuration or from the server's list of events.
class ServerEventManager {
public:
    /// Builds or updates the table; an event of a key that left the configuration stays.
    static void InitializeServerEvents();
    /// Replaces the table by the events of the server's list, in its order. Nothing without a list.
    static void UpdateServerEventsData(const core::Json& events);
    static void Clear();
    /// The first enabled event in the table that runs now.
    static ServerEventPtr OngoingServerEvent();
    /// Only an enabled one.
    static ServerEventPtr ServerEventWithEventKey(const std::string& key);
    /// "start - end zone" of the ongoing event in local time; empty without one.
    static std::string ServerEventDurationString();
    /// The last rank that wins the event's reward; -1 without the event or its first tier.
    static int RankPositionForRewardForKey(const std::string& key);
    static int GetRankPositionForRewardForKey(const std::string& key);

private:
    static ServerEventPtr Find(const std::string& key);

    static inline std::vector<std::pair<std::string, ServerEventPtr>> _events;
    static inline bool _built = false;
};

}  // namespace leaderboards
