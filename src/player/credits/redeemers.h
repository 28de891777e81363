#pragma once

#include <string>
#include <string_view>

namespace skins {
class Skin;
}

/// What each kind of credit does.
namespace player {

class RedeemSkinsManager {
public:
    /// Unlocks the enabled skins among the ids, which are apart by commas, and gives their names; empty for none.
    static std::string RedeemSkin(std::string_view skinIDs);
    static void RedeemNormalSkin(const skins::Skin& skin);
};

class RedeemHighScoreManager {
public:
    /// Raises the best score if this one is higher, and offers it to the leaderboard.
    static void UpdateHighScore(int score);
};

class OptOutManager {
public:
    /// The back end does the opting out; nothing on the device changes.
    static void OptOutUser() {}
};

}  // namespace player
