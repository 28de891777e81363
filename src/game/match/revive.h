#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game {

/// Counts the revives of the present run of games, and knows their limits.
class GameReviveHandler : public engine::Component {
public:
    int reviveCounter = 0;

    bool DidMeetMinimumScoreForRevive(int score) const;
    bool DidExceedMaxReviveAttempts() const;
    void PlayerDidRevive() { ++reviveCounter; }
    void ResetReviveCounter() { reviveCounter = 0; }

private:
    DESCRIBE(GameReviveHandler, (engine::Component))
};

/// Whether a value that the board reported belongs to the boss.
bool IsKilledByBoss(int killerID);

/// Carries the killer's identity from the player's death to the revive offer and the respawn.
class ReviveUIHandler {
public:
    static inline std::string PlayerKillerName;
    /// A multiple of the killer's id.
    static inline int PlayerKillerSnakeId = 0;
    static inline int PlayerKillerSkinId = 0;
    static inline bool PlayerKilledByEnemySnake = false;
    static inline bool DidWatchedInterstitialBeforeRevive = false;

    static bool IsWhoKilledYouRevivePopupEnabled();
    static bool ShouldShowWhoKilledYouRevivePopup() {
        return IsWhoKilledYouRevivePopupEnabled() && PlayerKilledByEnemySnake;
    }
    static void OnPlayerDeath(int killerId);
};

}  // namespace game
