#pragma once

#include <string>

namespace leaderboards {

/// A row of a leaderboard.
struct GlobalLeaderboardObject {
    std::string facebookName;
    std::string rank;
};

}  // namespace leaderboards
