#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/events/global_observer.h"
#include "engine/scene/component.h"
#include "leaderboards/event/event_leaderboard.h"
#include "leaderboards/global_leaderboard_object.h"

namespace app {
struct ConfigUpdatedEvent;
struct OnNetworkConnectionChangedEvent;
}  // namespace app
namespace game {
struct OnGameWillStartEvent;
}
namespace liveevents {
class BaseLiveEvent;
class SnakeLiveEvent;
struct OnFinishLoadingEventAssetsEvent;
}  // namespace liveevents
namespace skins {
struct OnSkinUnlockedEvent;
}

namespace leaderboards {

enum class EventLeaderboardType { Disabled = -1, BracketsAPI = 2 };
enum class RequestStatus { NotStarted, Requesting, Done, Failed };

/// After every answer about the player's bracket; no rows when it failed.
struct OnEventLeaderboardScoresFetched : app::Observable {
    std::shared_ptr<const std::vector<GlobalLeaderboardObject>> scores;
};

/// The game's side of a live event's board: whether it is on, the player's own row against the score kept in the
/// profile, the points of a finished game, and the claim of the rewards of events that have ended.
class EventLeaderboardManager : public engine::Component {
public:
    static constexpr std::string_view DefaultRankString = "200+";
    static constexpr int DefaultRank = 2147483647;
    static constexpr int DefaultRewardRank = 200;
    static inline Ref<EventLeaderboardManager> current;

    /// The player's own row; none before the first answer.
    std::shared_ptr<GlobalLeaderboardObject> playerScoreObject;

    /// The event boards' client, from the manager's waking on.
    EventLeaderboard* Client() const { return _client.get(); }

    static bool ShouldEnableEventLeaderboardUI();
    static bool ShouldEnableEventLeaderboard();
    /// -1 stands for the event of the board that runs now.
    static EventLeaderboardType LeaderboardType(int eventID);
    static liveevents::SnakeLiveEvent* CurrentLiveEventWithLeaderboard();
    bool ShouldShareLeaderboardProgressToNormalEvent() const;
    static bool HasRegisteredToEvent(const std::string& key);
    int GetRewardIntForKey(const std::string& key) const;
    std::string GetRewardStringForKey(const std::string& key) const;
    int GetRewardIntForLatestEvent() const;
    std::string GetRewardStringForLatestEvent() const;
    bool IsQualifiedForReward() const;
    int GetCurrentPlayerScore() const;
    int GetCurrentPlayerRank() const;
    /// The player's rank as the board shows it: past the reward zone, its limit and "+"; none without a row.
    std::optional<std::string> ShownPlayerRank() const;
    const std::vector<std::string>& RewardableEventKeys() const { return _rewardableEventKeys; }

    void GetScoresForEvent();
    void GetEventsAndRewards();
    /// As the results are left: sends what the back end has yet to take, the points booked at a board game's death, and
    /// after an event game with the ladder won a submission of none, which joins the board.
    static void SubmitScore(int score);
    /// At a death in a board game: books for the board of the event in whose run the game began what this death adds
    /// to what the game's earlier deaths booked, so that a revived life's points count once.
    static void BookPointsOfDeath(int score);
    /// Books points that an earlier run earned, for their event's board, and sends them when the board can take them.
    /// False keeps them waiting for the board.
    static bool TryBookPointsOfEndedGame(const std::string& eventKey, int points);
    void ClaimRewards();
    /// A claim is waiting for the back end's reply, or to be sent.
    bool IsClaimingRewards() const;
    /// The result of an ended event's board that the player took part in may still come in this run: a claim waits for
    /// its reply or to be sent, or the boards that a claim needs have yet to come from the back end.
    bool IsAwaitingResults() const;
    void RefreshEventLeaderboard();
    void GetUserRankForEvent(const std::string& key, std::function<void(const std::string&)> completion);

    /// The score multiplied by the bonus of the event skins won.
    static int LeaderboardScoreFromSkinUnlockBonusMultiplier(int score);
    /// The same for the skins of that event; the score unchanged without one.
    static int SkinUnlockBonus(int score, const liveevents::SnakeLiveEvent* event);

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void UpdateRewardableEventKeys();
    void SetActiveServerEvent();
    void RegisterEvent();
    void SetupAPIAndGetEventsAndRewards();
    void OnEventsAndRewardsFetched();
    void OnScoresFetched(const std::vector<GlobalLeaderboardObject>& rows);
    void OnScoresFailed(const std::string& error);
    void UpdateLeaderboardObjects(std::vector<GlobalLeaderboardObject>* rows);
    void UpdatePlayerScoreObject(const std::vector<GlobalLeaderboardObject>* rows);
    void Cache200ThPlaceScore(const std::vector<GlobalLeaderboardObject>& rows) const;
    void OnConfigUpdated(const app::ConfigUpdatedEvent&);
    void OnSkinUnlocked(const skins::OnSkinUnlockedEvent&);
    void OnNetworkChanged(const app::OnNetworkConnectionChangedEvent& change);
    void OnEventAssetsLoaded(const liveevents::OnFinishLoadingEventAssetsEvent&);
    void OnTokenSet();
    void OnLoginWithServer();
    void OnProfileSwitched();
    void OnGameWillStart(const game::OnGameWillStartEvent&);
    void WatchGraceEnds();

    // The claims of events that have ended.
    bool CanClaimReward(const std::string& key) const;
    bool CanAddRewardToClaimQueue(const std::string& key) const;
    bool TryToClaimRewardFromCachedRank(const std::string& key);
    void ClaimNextReward();
    void ClaimReward(const std::string& key);
    void OnRankForClaim(const std::string& key, const std::string& rank);
    RequestStatus* StatusOf(const std::string& key);

    Ref<leaderboards::EventLeaderboardServices> EventLeaderboardServices;
    /// Made once, with the manager.
    std::unique_ptr<EventLeaderboard> _client;
    std::unique_ptr<BracketsEventLeaderboard> _EventLeaderboard;
    std::vector<std::pair<std::string, RequestStatus>> _ClaimRewardQueue;
    std::vector<std::string> _rewardableEventKeys;
    /// The rewardable events whose result waits out the grace for late scores, as last looked at.
    std::vector<std::string> _keysInGrace;
    /// Game seconds between two looks at them: how late after the grace a result is asked for at most.
    static constexpr float GraceWatchSeconds = 5;
    /// The board game under way: the event whose board its points go to, when it began by the server's clock, and
    /// what its deaths have booked so far.
    std::string _gameEventKey;
    std::int64_t _gameStart = 0;
    int _gamePointsBooked = 0;

    friend class EventLeaderboardCompletionManager;

    DESCRIBE(EventLeaderboardManager, (engine::Component), EventLeaderboardServices)
};

/// One outcome of a claim.
struct EventLeaderboardReward {
    std::string eventKey;
    bool success = false;
    std::string rank;
};

/// Queues the outcomes of claims, unlocks the boss skin that was won, tells the back end, and opens the popup that
/// says so, or the one for a reward that got away.
class EventLeaderboardCompletionManager : public engine::Component {
public:
    static inline Ref<EventLeaderboardCompletionManager> Current;
    /// A result came, a claim's reply came, or a result's art is in: the menu may have a popup to show.
    static inline engine::Event<> OnResultsChanged;

    std::vector<EventLeaderboardReward> RewardQueue;
    std::vector<EventLeaderboardReward> BackupRewardQueue;

    void OnClaimReward(bool success, const std::string& key, const std::string& rank);
    void ShowPendingPopups();
    void OnPopupDismissed(const std::string& key, bool queueNext);
    void RemoveCurrentKeyFromQueue(const std::string& key);
    static bool HasSuccessfullyClaimedReward(const std::string& key);
    bool ShouldShowPopup(bool success, const std::string& key) const;
    bool IsShowingCompletionPopup() const { return _IsShowingCompletionPopup; }
    /// A result waits to be told and the player is past the tutorial, or one of an ended board is still on its way.
    bool HasResultToTell() const;
    /// The first result's event is loading its art again, or one of an ended board is still on its way.
    bool IsWaitingForResult() const;
    static int BossSkinIDForEventWithKey(const std::string& key);
    /// A result is told to a player past the tutorial; until then it waits.
    static bool IsPlayerToldResults();

private:
    void Awake() override;
    void Start() override;
    void TryToClaimReward(EventLeaderboardReward reward);
    void DropUnshowableReward(const std::string& key);
    bool CanShowPopup(const std::string& key) const;

    bool _IsShowingCompletionPopup = false;
    /// Keys of the results whose events are loading their art again.
    std::set<std::string, std::less<>> _loadingKeys;

    DESCRIBE(EventLeaderboardCompletionManager, (engine::Component))
};

/// A rank that the game may reward without asking the back end, when the configuration gives the benefit of doubt.
class EventLeaderboardCachedRankRewardingFeature {
public:
    static bool ShouldRewardFromCachedRank(const std::string& key, int& cachedRank);
    static bool TrySavePlayerRankDetails(const std::string& rankText, const std::string& scoreText);
    static bool TrySavePlayerRankDetails(int rank, int score);
    static bool TrySavePlayerRankDetails(const std::string& key, int rank, int score);
};

}  // namespace leaderboards
