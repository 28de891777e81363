#pragma once

namespace leaderboards {

/// The daily, weekly and all-time boards. The game has none yet.
class GlobalLeaderboardManager {
public:
    /// Sends nothing, and so never marks the day's best as uploaded.
    static void AddHighScoreToLeaderboard(int /*score*/) {}
};

}  // namespace leaderboards
