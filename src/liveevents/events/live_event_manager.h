#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/events/global_observer.h"
#include "engine/scene/component.h"
#include "liveevents/events/last_chance.h"
#include "liveevents/events/live_event_ladder.h"
#include "liveevents/events/live_events_feature.h"
#include "liveevents/events/snake_live_event.h"

namespace app {
class SharedAppConfig;
struct ConfigUpdatedEvent;
struct OnBackendAnsweredAgainEvent;
struct OnNetworkConnectionChangedEvent;
struct OnServerTimeRequestCompleteEvent;
}  // namespace app
namespace game {
enum class GameType;
struct OnGameEndEvent;
struct OnGameSessionEndEvent;
struct OnGameStartEvent;
}  // namespace game
namespace skins {
struct OnFinishLoadingSkinEvent;
struct OnSkinUnlockedEvent;
}  // namespace skins

namespace liveevents {

struct OnLiveEventEndedEvent : app::Observable {};
struct OnLiveEventConfigInitialized : app::Observable {};
struct OnFinishLoadingEventAssetsEvent : app::Observable {};

/// The menus are to go into or out of an event's look.
struct UpdateUIEvent : app::Observable {
    game::GameType gameType{};
    bool isEventActive = false;
    const SnakeLiveEventUI* liveEventUI = nullptr;
};

/// The game's controller of live events. It hands the rows to the feature, follows the current event through its
/// phases, starts event games, and tells the rest of the game over the bus. The ladder of skins that the player works
/// up and the Last Chance game after an event are its own parts, which it hands those calls on to. It acts only at its
/// checks (a new configuration or server time, a loaded event, a download of the save, a menu opening), and never
/// during a match.
class LiveEventManager : public engine::Component {
public:
    /// Others ask as they wake.
    static constexpr int ExecutionOrder = -280;
    static constexpr std::string_view ShouldResetLiveEventSkinsKey = "ShouldResetLiveEventSkins";
    static constexpr std::string_view UserEndedEventForEventIDKey = "UserEndedEventForEvent";
    static constexpr std::string_view HasShownEventKey = "HasShownEvent";

    static inline Ref<LiveEventManager> Current;
    /// After each set-up that built the current event's ladder.
    static inline engine::Event<> OnLiveEventLoadedEvent;

    /// The configuration's events; set in the scene file.
    const Ref<LiveEventsFeature>& Feature() const { return _Feature; }

    /// Null between events, and in a scene without a manager.
    static SnakeLiveEvent* RunningEvent() { return Current ? Current->ActiveLiveEvent() : nullptr; }
    /// The event whose look the screens wear: an ended one while its last chance is offered or played, so that the
    /// offer and what lies behind it show one theme, else the running one.
    static SnakeLiveEvent* ThemedEvent() {
        if (Current && Current->IsLastChanceActive() && Current->LastChanceEvent()) return Current->LastChanceEvent();
        return RunningEvent();
    }
    // The theme that shows and sounds, both of the themed event, so that a Last Chance game sounds as it looks; null
    // between events.
    static SnakeLiveEventSprites* Sprites() {
        SnakeLiveEvent* event = ThemedEvent();
        return event ? &event->Sprites : nullptr;
    }
    static SnakeLiveEventSounds* Sounds() {
        SnakeLiveEvent* event = ThemedEvent();
        return event ? &event->Sounds : nullptr;
    }
    static bool MultipleEventsEnabled();
    static bool EventLeaderboardEnabled();
    static bool IsConnectedToInternet();
    static bool IsLiveEventsEnabled();

    SnakeLiveEvent* ActiveLiveEvent() const;
    /// The event whose leaderboard runs; null when none.
    SnakeLiveEvent* ActiveLeaderboardEvent() const { return _ActiveLeaderboardEvent.get(); }
    void SetActiveLeaderboardEvent(std::shared_ptr<SnakeLiveEvent> event) {
        _ActiveLeaderboardEvent = std::move(event);
    }
    /// Every enabled event that has ended, in the order of the rows.
    const std::vector<std::shared_ptr<SnakeLiveEvent>>& PreviousLiveEvents() const { return _PreviousLiveEvents; }
    bool IsEventActive() const;
    bool IsEventReady() const;
    LiveEventState EventState() const;
    SnakeLiveEvent* NextPreEventSnakeLiveEvent() const;
    std::vector<SnakeLiveEvent*> EnabledLiveEvents() const;
    /// The enabled event of that id, else the running one when it has it (the feature keeps an event running after
    /// its row was switched off); null when neither has.
    SnakeLiveEvent* GetLiveEventWithID(int eventId) const;
    /// The event's skin pack is ready.
    bool IsLiveEventReady(const SnakeLiveEvent* event) const;
    bool ShouldProgressEventTasksWithGameType(game::GameType gameType) const;
    bool HasShownEvent() const;
    void SetHasShownLiveEvent() const;
    /// The skin catalogue has loaded; until then the manager follows no event.
    bool SkinsDoneLoading() const { return _skinsDoneLoading; }
    /// Always false: no event game is given away.
    bool DidPlayEventForFree() const { return _didPlayEventForFree; }
    void SetShouldShowEventBottomPanel(bool show) { _shouldShowEventBottomPanel = show; }
    bool ShouldShowLiveEventBottomPanel() const { return IsEventActive() && _shouldShowEventBottomPanel; }
    bool ShouldShowLiveEventEntryPanel() const;
    static bool HasLiveEventStarted(std::int64_t unixSecond);
    static bool HasLiveEventEnded(std::int64_t unixSecond) { return HasLiveEventStarted(unixSecond); }
    bool HasLiveEventWithIDEnded(int eventId) const;
    std::int64_t RemainingTimeBeforeEventEnds() const;
    std::int64_t TimeAfterEventStarted() const;
    int DaysBeforeEventEnds() const { return static_cast<int>(RemainingTimeBeforeEventEnds() / 86400); }
    int DaysAfterEventStarted() const { return static_cast<int>(TimeAfterEventStarted() / 86400); }
    std::string GetLocalizedBossSkinName() const;
    static std::string GetLocalizedBossSkinName(int bossSkinID);

    // The skin ladder of the running event, which the manager's ladder part holds.
    const skins::SkinList& ActiveLiveEventSkins() const { return _ladder.Skins(); }
    const skins::SkinList& PremiumLiveEventSkins() const { return _ladder.PremiumSkins(); }
    skins::SkinPtr ActiveLiveEventBossSkin() const { return _ladder.BossSkin(); }
    bool HasSetupLiveEventSkins() const { return !_ladder.Skins().empty(); }
    bool AllEventSkinsUnlocked() const { return _ladder.AllUnlocked(); }
    /// The skin that the player works towards; none once the ladder is won with the board on.
    skins::SkinPtr ActiveSkin() const { return _ladder.ActiveSkin(); }
    /// -1 for an empty ladder; it may equal the ladder's length.
    int CurrentActiveSkinIndex() const { return _ladder.CurrentActiveSkinIndex(); }
    skins::SkinPtr GetCurrentLiveEventSkin() const { return _ladder.CurrentSkin(); }
    /// The ladder skin won last: the last one of a won ladder, else the one just before the cursor; none before any.
    skins::SkinPtr LastUnlockedSkin() const { return _ladder.LastUnlockedSkin(); }
    /// The default skin's for an empty ladder; never the last ladder skin.
    int GetRandomCurrentEventSkinID() const { return _ladder.RandomSkinID(); }
    std::vector<int> GetAllLiveEventSkinIDs() const;
    void ResetSkins() { _ladder.Reset(); }
    /// Builds the running event's ladder; the completion, when given, hears whether it could.
    void SetupLiveEventSkins(const std::function<void(bool)>& completion) {
        const bool isSetUp = _ladder.Setup();
        if (completion) completion(isSetUp);
    }
    void SetupActiveSkin() { _ladder.SetupActiveSkin(); }
    void RefreshActiveSkin(bool forced) { _ladder.RefreshActiveSkin(forced); }
    void SetupLiveEventSkinSprite() { _ladder.SetupSkinSprites(); }

    // The one more game offered after an event has ended, which the manager's Last Chance part holds.
    static constexpr int LastChanceStepFourDefaultScoreToBeat = LastChance::StepFourDefaultScoreToBeat;
    SnakeLiveEvent* LastChanceEvent() const { return _lastChance.Event(); }
    /// The offer is showing, or its game runs.
    bool IsLastChanceActive() const { return _lastChance.IsActive(); }
    /// From the start of the Last Chance game until it ends.
    bool IsStartingLastChanceGame() const { return _lastChance.IsStartingGame(); }
    LastChanceStep ActiveLastChanceStep() const { return _lastChance.ActiveStep(); }
    int LastChanceScoreToBeat() const { return _lastChance.ScoreToBeat(); }
    skins::SkinPtr LastChanceBossSkin() const { return _lastChance.BossSkin(); }
    bool IsLastChanceBossGame() const { return _lastChance.IsBossGame(); }
    std::string LastChanceBossName() const { return _lastChance.BossName(); }
    LastChanceStep GetLastChanceStep() const { return _lastChance.Step(); }
    bool IsQualifiedForLastChance(const SnakeLiveEvent* liveEvent) const { return _lastChance.IsQualified(liveEvent); }
    bool IsQualifiedForLastChanceBoss() { return _lastChance.IsQualifiedForBoss(); }
    /// Rebuilds the Last Chance event's ladder to tell whether its game can be set up.
    bool IsLastChanceSetupValid() { return _lastChance.IsSetupValid(); }
    bool ShouldBlockForNewUser() const { return _lastChance.ShouldBlockForNewUser(); }
    LastChancePopupShowResult TryToSetupLastChanceGame(LastChanceStep step) { return _lastChance.TryToSetupGame(step); }
    void ShowLastChancePopup(SnakeLiveEvent* liveEvent, LastChanceStep step) { _lastChance.ShowPopup(liveEvent, step); }
    /// Fills the offer's popup for the step; false when it had to be dismissed.
    bool UpdateLastChancePopUp(SnakeLiveEvent* liveEvent, LastChanceStep step,
                               const std::optional<leaderboards::EventLeaderboardReward>& reward) {
        return _lastChance.UpdatePopUp(liveEvent, step, reward);
    }
    void TrySetupFirstSkinCondition(LastChanceStep step, const skins::SkinPtr& firstStepSkin) {
        _lastChance.TrySetupFirstSkinCondition(step, firstStepSkin);
    }
    void ShowLastChanceAllSkinsUnlockedPopup() { _lastChance.ShowAllSkinsUnlockedPopup(); }
    void LoadLastChanceEvent() { _lastChance.LoadEvent(); }
    void StartLastChanceGame() { _lastChance.StartGame(); }
    /// Heard at each score of the player in a boss game, from its start to its end.
    void OnLastChanceBossScoreUpdate(int score) { _lastChance.OnBossScoreUpdate(score); }
    /// Also when the offer is declined.
    void OnLastChanceEnded(const std::function<void()>& saveCompletion = {}) { _lastChance.OnEnded(saveCompletion); }
    /// After a return to the front, until the back end answers, which event the second try is for is not chosen.
    static bool IsLastChanceEventKnown() { return LastChance::IsConfigurationCurrent(); }

    // Commands
    void Setup();
    void UpdateLiveEvent();
    void StartLiveEvent(game::GameType gameType);
    void ShowLiveEventRewardVideo();
    void ShowEventLeaderboardVideo();
    /// Merges the event's texts into the game's.
    void SetupLocalization(std::string_view localizationFilename);
    static void ResetGameStageToNormal();
    void LogActiveLiveEvent() const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    /// Adds (on) or takes back the manager's bus listeners.
    void Listen(bool on);
    /// Takes the configuration's rows in, and chooses the event of the board and that of Last Chance.
    void TakeInConfiguration(app::SharedAppConfig& config);
    /// The running event's pictures, the popups it may show and its first log line.
    void ShowReadyEvent();

    /// Starts or ends the current event as its phase says; true when it started one.
    bool FollowCurrentEvent();
    /// Tells the menus and the arena that the current event's theme can show.
    void AnnounceEventAssets() const;
    void OnLiveEventReady(const LiveEventReadyEvent& event);
    void OnEventLoadingGaveUp(const LiveEventsFeature::EventPtr& failed);
    void OnSkinsLoaded(const skins::OnFinishLoadingSkinEvent& event);
    void OnSkinUnlocked(const skins::OnSkinUnlockedEvent& event);
    void OnConfigUpdated(const app::ConfigUpdatedEvent& event);
    void OnServerTimeFetched(const app::OnServerTimeRequestCompleteEvent& event);
    void OnNetworkChanged(const app::OnNetworkConnectionChangedEvent& event);
    void OnEventLeaderboardScoresFetched(const leaderboards::OnEventLeaderboardScoresFetched& fetched);
    void OnGameStart(const game::OnGameStartEvent& event);
    void OnGameEnd(const game::OnGameEndEvent& event);
    void OnGameSessionEnd(const game::OnGameSessionEndEvent& event);
    void OnCloudSaveDownloaded();
    void OnProfileReplaced();
    void Start() override;
    void OnApplicationPause(bool isPaused) override;

    /// While the configuration is unanswered since the app came to the front, or the event that the dates name does
    /// not run, asks again, ever less often: an outage of the back end lasts seconds or hours, and the device's
    /// network, which stays up meanwhile, says nothing when it ends.
    void ScheduleRecovery();
    void Recover();
    void OnBackendAnsweredAgain(const app::OnBackendAnsweredAgainEvent&);
    /// No server time, or the event that the dates name is not the one under way.
    bool IsEventAdrift() const;

    std::shared_ptr<SnakeLiveEvent> CurrentSnakeEvent() const;

    Ref<LiveEventsFeature> _Feature;
    LiveEventLadder _ladder{*this};
    LastChance _lastChance{*this};
    std::shared_ptr<SnakeLiveEvent> _ActiveLeaderboardEvent;
    std::vector<std::shared_ptr<SnakeLiveEvent>> _PreviousLiveEvents;
    bool _didPlayEventForFree = false;
    bool _skinsDoneLoading = false;
    bool _shouldShowEventBottomPanel = true;
    bool shouldResetLiveEventMetrics = false;
    /// The game type of the match under way.
    game::GameType _gameType{};
    /// Game seconds to the next look, doubled at each look that finds the outage still on.
    float _recoveryDelay = 0;

    DESCRIBE(LiveEventManager, (engine::Component), _Feature)
};

/// Whether the current event's theme can show, and whether the device is too weak for downloads.
class LiveEventAssetHelper {
public:
    static bool IsDoneLoading();
    static bool ShouldDisableRemoteAssetsForLowEndDevice();
};

class MultipleEventsHelper {
public:
    static bool IsMultipleEventsEnabled();
};

}  // namespace liveevents

namespace liveevents {

/// Static answers about the Last Chance sequence and the event skin in play.
class LiveEventHelper {
public:
    /// No boss skin was found for the game type, and the one worn then.
    static constexpr int BOSS_ID_ERROR = -1;
    static constexpr int BOSS_ID_DEFAULT = 0;

    static int LastChanceStep0UnlockConditionID();
    static bool DidUserParticipateInLiveEvent(const SnakeLiveEvent* liveEvent);
    static bool IsUserQualifiedForLastChance(const SnakeLiveEvent* liveEvent);
    static bool IsWithinAvailabilityDays(const SnakeLiveEvent* liveEvent);
    static LastChanceStep GetLastChanceStep(const SnakeLiveEvent* forLiveEvent);
    /// The skin that the step plays for; none for a ladder of fewer than three.
    static skins::SkinPtr GetSkinForStep(LastChanceStep step);
    /// The skin that the event offers now, else its boss skin; false when there is neither.
    static bool TryGetActiveEventSkin(skins::SkinPtr& skin);
    /// The boss skin for the game type under way; the default boss when none is found.
    static int GetBossSkin();
    static bool IsLiveEventActive();
    /// -1 when the key is no id of an enabled event.
    static int GetBossSkinIDForEventWithKey(std::string_view eventKey);
    static bool HasSuccessfullyClaimedReward(std::string_view eventKey);
};

}  // namespace liveevents
