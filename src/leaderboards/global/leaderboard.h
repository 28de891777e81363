#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "app/events/game_event.h"
#include "app/features/feature.h"
#include "leaderboards/global/leaderboard_requests.h"

namespace leaderboards {

/// The global boards: the fetch of each, answered from a cache for a while, and the upload of a score with the record
/// of the best upload that failed. Main thread.
class Leaderboard {
public:
    static constexpr const char* HighestFailedToSubmitScoreKey = "HighestFailedToSubmitScoreKey";

    /// With the board it is for, and its rows; null when a cache that holds nothing answered.
    static inline engine::Event<LeaderboardType, std::shared_ptr<const core::JsonMap>> OnLeaderboardFetched;
    static inline engine::Event<LeaderboardType, const std::string&> OnLeaderboardFetchFailed;

    static void Init(app::Service* getDailyScoreService, app::Service* getWeeklyScoreService,
                     app::Service* getAllTimeScoreService, app::Service* addScoreService);
    static void UnregisterDelegates();

    /// From the server, unless a result of that board is younger than the configured interval.
    static void RequestForLeaderboard(LeaderboardType type);
    /// Every board is fetched from the server after it.
    static void AddScore(const LeaderboardScoreObject& record);
    /// The highest score that this device failed to upload and has not uploaded since; 0 for none.
    static int HighestFailedToSubmitScore();
    /// Keeps the score on this device as one to send until an upload of at least that much succeeds; the board's
    /// manager sends it when it next starts. The preferences are written with the next save.
    static void NoteScoreToSend(int score);

private:
    static void OnGetScoreRequestComplete(LeaderboardType type, const core::JsonMap& result);
    static void OnGetScoreRequestFailed(LeaderboardType type, const std::string& error);
    static void OnAddScoreRequestComplete(int score);
    static void OnAddScoreRequestFailed(const std::string& error, int score);
};

/// Starts the global boards with the app, and passes their results on as asset events, whose payload holds the rows
/// and "LeaderboardType", or "error" and "LeaderboardType".
class LeaderboardFeature : public app::Feature, public app::IFeatureDestroy {
public:
    Ref<app::Service> getFBScoresService;
    Ref<app::Service> getDailyScoresService;
    Ref<app::Service> getWeeklyScoresService;
    Ref<app::Service> getAllTimeScoresService;
    Ref<app::Service> addScoreService;
    Ref<app::GameEvent> GetLeaderboardRequestCompletedEvent;
    Ref<app::GameEvent> GetLeaderboardRequestFailedEvent;

    app::IFeature* Init(app::IContext* context) override;
    void RequestForDailyLeaderboard();
    void OnDestroy() override;

private:
    void OnLeaderboardFetched(LeaderboardType type, std::shared_ptr<const core::JsonMap> result);
    void OnLeaderboardFetchFailed(LeaderboardType type, const std::string& error);

    DESCRIBE(LeaderboardFeature, (app::Feature), getFBScoresService, getDailyScoresService, getWeeklyScoresService,
             getAllTimeScoresService, addScoreService, GetLeaderboardRequestCompletedEvent,
             GetLeaderboardRequestFailedEvent)
};

}  // namespace leaderboards
