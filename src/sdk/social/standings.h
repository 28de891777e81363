/*
 * Plain value records for statistics and leaderboards, with no behaviour of their own; a
 * leaderboard entry holds its own copy of the player's profile.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "sdk/profiles/profile.h"

/// The records of the SDK's statistics and leaderboards.
namespace sdk {

struct StatRecord {
    std::string Name;
    int Value = 0;
};

struct AggregatedStat {
    std::string Name;
    int Value = 0;
};

struct SubmitStatRecordResult {
    // The type does not tie these two together, so check each before reading it.
    std::optional<StatRecord> SubmittedStat;
    std::optional<sdk::AggregatedStat> AggregatedStat;
};

struct LeaderboardEntry {
    int Position = 0;
    int Rank = 0;
    // Wider than a stat's int Value: narrowing it would lose scores above 2147483647.
    std::int64_t Score = 0;
    sdk::Profile Profile;
};

struct LeaderboardEntryPage {
    std::string StartCursor;
    std::string EndCursor;
    bool HasMoreBeforeStart = false;
    bool HasMoreAfterEnd = false;
    std::vector<LeaderboardEntry> LeaderboardEntries;
};

struct LeaderboardInfo {
    int Count = 0;
    std::string Name;
};

}  // namespace sdk
