#pragma once

#include <cstdint>
#include <vector>

#include "app/events/game_event.h"
#include "engine/scene/component.h"
#include "leaderboards/global/leaderboard_requests.h"
#include "leaderboards/global_leaderboard_object.h"

namespace leaderboards {

class LeaderboardUIController;

/// Behind the global board's screen: it fetches the board of the selected tab, turns the reply into rows on a worker,
/// and hands them over. It also puts the player's scores on the boards.
class GlobalLeaderboardManager : public engine::Component {
public:
    static constexpr const char* TagKey = "GlobalLeaderboardManager";
    static inline Ref<GlobalLeaderboardManager> Current;

    /// Uploads the player's score with the skin they wear.
    static void AddHighScoreToLeaderboard(int score);
    /// The score that the profile says failed to reach the boards, once.
    void SendHighestFailedToSubmitScore();

    LeaderboardType CurrentLeaderboard() const { return currentLeaderboard; }
    void UpdateLeaderboard();
    void UpdateLeaderboardState(LeaderboardType type);
    void DailyLeaderboardButtonPressed() { OnTabPressed(LeaderboardType::Daily); }
    void WeeklyLeaderboardButtonPressed() { OnTabPressed(LeaderboardType::Weekly); }
    void AllTimeLeaderboardButtonPressed() { OnTabPressed(LeaderboardType::All); }
    /// Refreshes the selected board; within the cache's interval that is the same rows again.
    void CurrentLeaderboardButtonPressed();

    void WidgetLeaderboardFetch();
    void WidgetLeaderboardFetchCompleted();
    void OnLeaderboardFetchCompleted(engine::AssetObject* value);
    void OnLeaderboardFetchFailed(engine::AssetObject* value);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void OnTabPressed(LeaderboardType type);
    void UpdateUI();
    LeaderboardUIController* Screen() const;

    /// Names the entries "Fetched" and "FetchFailed".
    Ref<app::GameEventListener> leaderboardEvents;
    Ref<LeaderboardUIController> leaderboardUIController;
    LeaderboardType currentLeaderboard = LeaderboardType::Daily;
    std::vector<GlobalLeaderboardObject> leaderboardObjects;
    bool isWidgetLeaderboardFetch = false;
    /// Only the newest build of rows is shown.
    std::uint64_t _builds = 0;

    DESCRIBE(GlobalLeaderboardManager, (engine::Component), leaderboardEvents, leaderboardUIController,
             DailyLeaderboardButtonPressed, WeeklyLeaderboardButtonPressed, AllTimeLeaderboardButtonPressed,
             CurrentLeaderboardButtonPressed, WidgetLeaderboardFetch, WidgetLeaderboardFetchCompleted)
};

}  // namespace leaderboards
