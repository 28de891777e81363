#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/snake_live_event.h"

namespace liveevents {

class LiveEventManager;

enum class LastChancePopupShowResult { Ok, SetupInvalid, SkinIndexExceedsLiveEventSkins, BlockedForNewUser };

/// One more event game after an event has ended: for the next skin of its ladder, or for its boss skin once the
/// ladder is won and the board's reward was missed. The manager chooses the event as it takes the configuration in,
/// and hands the offer, the game and its end on to this. The sequence's steps reach one another through the manager's
/// members, which are its face to the rest of the game.
class LastChance {
public:
    static constexpr int StepFourDefaultScoreToBeat = 19000;

    explicit LastChance(LiveEventManager& events) : _events(events) {}
    LastChance(const LastChance&) = delete;
    LastChance& operator=(const LastChance&) = delete;
    ~LastChance();

    SnakeLiveEvent* Event() const { return _LastChanceEvent.get(); }
    /// The offer is showing, or its game runs.
    bool IsActive() const { return _IsLastChanceActive; }
    /// From the start of the game until it ends.
    bool IsStartingGame() const { return _isStartingGame; }
    LastChanceStep ActiveStep() const { return _activeStep; }
    int ScoreToBeat() const { return _LastChanceScoreToBeat; }
    skins::SkinPtr SkinToUnlock() const { return _LastChanceSkinToUnlock; }
    /// The event's boss skin, else the catalogue's of its id; none without an event.
    skins::SkinPtr BossSkin() const { return _LastChanceBossSkin; }
    bool IsBossGame() const;
    std::string BossName() const;
    LastChanceStep Step() const;

    /// Once the configuration is taken in: of the ended events that qualify and ended after every one already
    /// offered, the one that ended last is kept.
    void Choose();
    /// Loads the chosen event's theme, and takes its boss skin.
    void LoadEvent();
    bool IsQualified(const SnakeLiveEvent* liveEvent) const;
    bool IsQualifiedForBoss();
    bool IsSetupValid() const;
    bool ShouldBlockForNewUser() const;
    LastChancePopupShowResult TryToSetupGame(LastChanceStep step);
    void ShowPopup(SnakeLiveEvent* liveEvent, LastChanceStep step);
    /// The reward, when given, is the event's missed board reward, whose rank the boss game's offer shows.
    bool UpdatePopUp(SnakeLiveEvent* liveEvent, LastChanceStep step,
                     const std::optional<leaderboards::EventLeaderboardReward>& reward);
    /// At the first step, sets the skin's progress one short of its goal, for the offer and its game. What it was
    /// before is kept, also on disk, and comes back when the offer ends with the skin still to win and no progress
    /// made: an offer declined gives nothing away to the next event that has the skin.
    void TrySetupFirstSkinCondition(LastChanceStep step, const skins::SkinPtr& firstStepSkin);
    /// Puts back what an offer left set, as after an app closed while the offer was up.
    void RestoreFirstSkinProgress();
    void ShowAllSkinsUnlockedPopup();
    void StartGame();
    void OnEnded(const std::function<void()>& saveCompletion);
    /// Another player's record: nothing of the last one's offer stays. The same player's record read again, as the
    /// sign-in on waking does, leaves the offer and its game standing.
    void OnProfileReplaced();

    /// In a boss game, at each score of the player: the task line follows it, and the score to beat wins the boss skin.
    void OnBossScoreUpdate(int score);
    void OnGameStart();
    void OnGameEnd();
    void OnEventLeaderboardScoresFetched(const leaderboards::OnEventLeaderboardScoresFetched& fetched) const;

    /// Whether the live events' configuration reaches the present: after a return to the front it is the one of the
    /// day the app went away until the back end answers, and may lack the events that ended since.
    static bool IsConfigurationCurrent();

private:
    LiveEventManager& _events;
    std::shared_ptr<SnakeLiveEvent> _LastChanceEvent;
    int _LastChanceScoreToBeat = StepFourDefaultScoreToBeat;
    skins::SkinPtr _LastChanceSkinToUnlock;
    /// Taken again as each configuration is taken in, which follows a reload of the skin catalogue too.
    skins::SkinPtr _LastChanceBossSkin;
    bool _IsLastChanceActive = false;
    /// The profile that the offer was made to.
    std::string _offeredTo;
    bool _isStartingGame = false;
    LastChanceStep _activeStep = LastChanceStep::Step1;
    bool _hasShownCurrentLiveEventTutorialCache = false;
    /// The outcome of the event's board claim, when the claims hold one.
    std::optional<leaderboards::EventLeaderboardReward> _CachedReward;
    /// Whether the game took the tutorial flag over.
    bool _hasCachedTutorialFlag = false;
    engine::ListenerId _bossScoreListener = engine::ListenerId::None;
};

}  // namespace liveevents
