#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/json/json.h"

namespace leaderboards {

/// One entry of an event board as it travels between the wire and the rows: the points, and who scored them.
class EventLeaderboardScoreObject {
public:
    int score = 0;
    /// "skinID", "playerName", "uid", and for an entry of a reply "ovUserId" and "rank". None without metadata.
    std::optional<std::map<std::string, std::string>> userData;

    EventLeaderboardScoreObject() = default;
    /// Reads an entry {"score": "12", "metaData": "<JSON text>", "ovUserId": ".."}. Throws std::runtime_error for an
    /// entry that breaks the form, which fails the whole reply.
    EventLeaderboardScoreObject(const core::JsonMap& entry, int rank);

    /// What the player sends: `score` points with the equipped skin, the player's name and this device. Main thread.
    static EventLeaderboardScoreObject UserLeaderboardScoreObject(int score);

    /// The metadata as the submission sends it.
    std::string UserDataJson() const;
    std::string ToString() const;
};

}  // namespace leaderboards
