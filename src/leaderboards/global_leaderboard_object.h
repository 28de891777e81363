#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/json/json.h"

namespace leaderboards {

/// The field names of the boards' replies.
struct GlobalLeaderboardConstants {
    static constexpr std::string_view LEADERBOARD_DATA_KEY = "LeaderboardData";
    static constexpr std::string_view FACEBOOK_ID_KEY = "facebookId";
    static constexpr std::string_view FACEBOOK_NAME_KEY = "facebookName";
    static constexpr std::string_view TAG_DATA_KEY = "tag";
    static constexpr std::string_view NAME_DATA_KEY = "name";
    static constexpr std::string_view SCORE_DATA_KEY = "score";
    static constexpr std::string_view PLAYER_NAME_DATA_KEY = "playerName";
    static constexpr std::string_view RANK_DATA_KEY = "rank";
    static constexpr std::string_view SKIN_ID_KEY = "skinID";
    static constexpr std::string_view USER_ID_KEY = "uid";
    static constexpr std::string_view ENTRY_ID_KEY = "entryID";
};

class EventLeaderboardScoreObject;

/// A row of any leaderboard screen, ready to show: the score already written out, the rank as text, the skin to draw
/// and whether the row is the player's own. A row is plain data, so a worker may build it.
struct GlobalLeaderboardObject {
    static constexpr std::string_view SCORE_FORMAT = "N0";
    /// The rank of a player outside the reward zone.
    static constexpr std::string_view DefaultRank = "200+";

    std::string facebookId;
    std::string facebookName;
    std::string pictureName;
    std::string score;
    std::string rank;
    bool isPlayer = false;
    bool isValid = false;
    int skin = 3;

    /// A row of an event board; `udid` tells the player's own.
    static GlobalLeaderboardObject FromEventRecord(const EventLeaderboardScoreObject& record, std::string_view udid);

    /// The player's stand-in row while the board has none: the profile's event score, rank "200+". Main thread.
    static GlobalLeaderboardObject UserDefaultLeaderboardObject();

    /// A score as the boards show it: digits in groups of three apart by a space, "1 000".
    static std::string FormatScore(std::int64_t score);
    /// The number that such a text shows; nothing when it shows none.
    static std::optional<std::int64_t> ParseScore(std::string_view text);
    /// The number that `score` shows, 0 when it shows none.
    std::int64_t ScoreValue() const { return ParseScore(score).value_or(0); }
    /// The rank as a number, when it is one.
    std::optional<int> RankValue() const;

    std::string ToString() const;
};

/// Reads the rows of the global board. It holds copies of what it compares with, so that a worker can use it.
struct GlobalRowReader {
    /// This device's player.
    std::string udid;
    /// Decodes the "entryID" that vouches for a score.
    std::string integrityKey;

    /// The row at 1-based `position`; nothing for a row that cannot be shown, which ends a board.
    std::optional<GlobalLeaderboardObject> Read(const core::JsonMap& row, int position) const;
};

class GlobalLeaderboardUtils {
public:
    /// The setting that holds the key of a row's "entryID".
    static constexpr const char* IntegrityKeySetting = "leaderboard.integrityKey";

    /// The key from the settings, or the one the game ships with.
    static std::string IntegrityKey();
    /// The score that an "entryID" vouches for; nothing when it does not decode.
    static std::optional<int> EncryptedScore(std::string_view entryID, std::string_view key);
    static std::string EncryptedScoreData(int score, std::string_view key);
};

class GlobalLeaderboardObjectExtensions {
public:
    /// Highest score first, then ranks "1", "2", ... by position.
    static void SortAndSetRank(std::vector<GlobalLeaderboardObject>& rows);
};

}  // namespace leaderboards
