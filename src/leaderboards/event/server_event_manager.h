#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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

/// The board side of a live event: its key, its time, the size of a bracket and the tiers that win its reward.
struct ServerEvent {
    /// The decimal id of the live event.
    std::string EventKey;
    bool Enabled = false;
    std::string Region;
    std::string Recurrence;
    std::string ScoringMethod;
    int MaxMembers = 0;
    std::int64_t StartTimeUnix = 0;
    std::int64_t DurationSeconds = 0;
    /// None unless the live event has a bracketed board.
    std::optional<std::vector<RewardTier>> RewardTiers;
    int EventId = 0;

    ServerEvent() = default;
    explicit ServerEvent(const app::ServerEventConfig& config);

    std::int64_t EndTimeUnix() const;
    /// Runs now by the server's clock; never before that clock is known.
    bool IsOngoing() const;
    std::string ToString() const;
};

/// The table of the event boards by key, made from the configuration.
class ServerEventManager {
public:
    /// Builds or updates the table; an event of a key that left the configuration stays.
    static void InitializeServerEvents();
    static void Clear();
    /// The first enabled event in the table that runs now.
    static const ServerEvent* OngoingServerEvent();
    /// Only an enabled one.
    static const ServerEvent* ServerEventWitEventKey(const std::string& key);
    /// "start - end zone" of the ongoing event in local time; empty without one.
    static std::string ServerEventDurationString();
    /// The last rank that wins the event's reward; -1 without the event or its first tier.
    static int RankPositionForRewardForKey(const std::string& key);
    static int GetRankPositionForRewardForKey(const std::string& key);

private:
    static inline std::vector<std::pair<std::string, ServerEvent>> _events;
    static inline bool _built = false;
};

}  // namespace leaderboards
