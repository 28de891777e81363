#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "leaderboards/global_leaderboard_object.h"

namespace leaderboards {

/// A live event's leaderboard. No event has one yet, so there is nothing to show, send or claim.
class EventLeaderboardManager : public engine::Component {
public:
    static inline Ref<EventLeaderboardManager> current;

    /// The player's row.
    std::shared_ptr<GlobalLeaderboardObject> playerScoreObject;

    static bool ShouldEnableEventLeaderboardUI() { return false; }
    /// Whether a game on the board also counts towards the live event's own goals; never without a board.
    bool ShouldShareLeaderboardProgressToNormalEvent() const { return false; }
    static void SubmitScore(int /*score*/) {}
    void ClaimRewards() {}
    /// Whether the live event that runs has a board; never without one.
    bool HasCurrentLiveEventWithLeaderboard() const { return false; }
    /// Asks the back end for the boards and their rewards, after an event ended; none is asked for yet.
    void GetEventsAndRewards() {}

private:
    void Awake() override { current = this; }

    DESCRIBE(EventLeaderboardManager, (engine::Component))
};

/// Presents the outcomes of finished boards.
class EventLeaderboardCompletionManager : public engine::Component {
public:
    static inline Ref<EventLeaderboardCompletionManager> Current;

    void ShowPendingPopups() {}

private:
    void Awake() override { Current = this; }

    DESCRIBE(EventLeaderboardCompletionManager, (engine::Component))
};

}  // namespace leaderboards
