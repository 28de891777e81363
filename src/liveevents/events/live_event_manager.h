#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "app/events/global_observer.h"
#include "engine/scene/component.h"
#include "liveevents/events/live_events_feature.h"
#include "liveevents/events/snake_live_event.h"

namespace app {
struct ConfigUpdatedEvent;
struct OnNetworkConnectionChangedEvent;
struct OnServerTimeRequestCompleteEvent;
}  // namespace app
namespace game {
enum class GameType;
struct OnGameEndEvent;
struct OnGameStartEvent;
}  // namespace game
namespace leaderboards {
struct OnEventLeaderboardScoresFetched;
}
namespace skins {
struct OnFinishLoadingSkinEvent;
struct OnSkinUnlockedEvent;
}  // namespace skins
namespace ui {
struct OnGameSessionEndEvent;
}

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

enum class LastChancePopupShowResult { Ok, SetupInvalid, SkinIndexExceedsLiveEventSkins, BlockedForNewUser };

/// The game's controller of live events. It hands the rows to the feature, follows the current event through its
/// phases, keeps the ladder of skins that the player works up, starts event games and the Last Chance game after an
/// event, and tells the rest of the game over the bus. It acts only at its checks (a new configuration or server time,
/// a loaded event, a download of the save, a menu opening), and never during a match.
class LiveEventManager : public engine::Component {
public:
    /// Others ask as they wake.
    static constexpr int ExecutionOrder = -280;
    static constexpr std::string_view ShouldResetLiveEventSkinsKey = "ShouldResetLiveEventSkins";
    static constexpr std::string_view UserEndedEventForEventIDKey = "UserEndedEventForEvent";
    static constexpr std::string_view HasShownEventKey = "HasShownEvent";
    static constexpr int LastChanceStepFourDefaultScoreToBeat = 19000;

    static inline Ref<LiveEventManager> Current;
    static inline bool IsStartingLastChanceGame = false;
    /// After each set-up that built the current event's ladder.
    static inline engine::Event<> OnLiveEventLoadedEvent;

    Ref<LiveEventsFeature> _Feature;

    bool DidPlayEventForFree = false;
    bool skinsDoneLoading = false;
    bool shouldShowEventBottomPanel = true;
    bool IsLastChanceActive = false;
    /// The event whose leaderboard runs; null when none.
    SnakeLiveEvent* ActiveLeaderboardEvent = nullptr;
    std::vector<std::shared_ptr<SnakeLiveEvent>> PreviousLiveEvents;
    LastChanceStep ActiveLastChanceStep = LastChanceStep::Step1;

    /// Null between events, and in a scene without a manager.
    static SnakeLiveEvent* RunningEvent() { return Current ? Current->ActiveLiveEvent() : nullptr; }
    static SnakeLiveEventSprites* Sprites();
    static SnakeLiveEventSounds* Sounds();
    static SnakeLiveEventFonts* Fonts();
    static SnakeLiveEventLocalization* Localization();
    static bool MultipleEventsEnabled();
    static bool EventLeaderboardEnabled();
    static bool IsConnectedToInternet();
    static bool IsLiveEventsEnabled();

    SnakeLiveEvent* ActiveLiveEvent() const;
    bool IsEventActive() const;
    bool IsEventReady() const;
    LiveEventState EventState() const;
    SnakeLiveEvent* NextPreEventSnakeLiveEvent() const;
    std::vector<SnakeLiveEvent*> EnabledLiveEvents() const;
    SnakeLiveEvent* GetLiveEventWithID(int eventId) const;
    SnakeLiveEvent* LiveEventWithId(int eventId) const;
    /// The event's skin pack is ready.
    bool IsLiveEventReady(const SnakeLiveEvent* event) const;
    bool ShouldProgressEventTasksWithGameType(game::GameType gameType) const;
    bool HasShownEvent() const;
    void SetHasShownLiveEvent() const;
    bool ShouldShowLiveEventBottomPanel() const { return IsEventActive() && shouldShowEventBottomPanel; }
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

    // The ladder
    const skins::SkinList& ActiveLiveEventSkins() const;
    const skins::SkinList& PremiumLiveEventSkins() const { return _PremiumLiveEventSkins; }
    skins::SkinPtr ActiveLiveEventBossSkin() const { return _ActiveLiveEventBossSkin; }
    bool HasSetupLiveEventSkins() const { return !ActiveLiveEventSkins().empty(); }
    bool AllEventSkinsUnlocked() const;
    /// The skin that the player works towards; none once the ladder is won with the board on.
    skins::SkinPtr ActiveSkin() const { return _ActiveSkin; }
    /// -1 for an empty ladder; it may equal the ladder's length.
    int CurrentActiveSkinIndex() const;
    skins::SkinPtr GetCurrentLiveEventSkin() const;
    skins::SkinPtr LastUnlockedSkin() const;
    /// The default skin's for an empty ladder; never the last ladder skin.
    int GetRandomCurrentEventSkinID() const;
    std::vector<int> GetAllLiveEventSkinIDs() const;
    void ResetSkins();
    void SetupLiveEventSkins(const std::function<void(bool)>& completion);
    void SetupActiveSkin();
    void RefreshActiveSkin(bool forced);
    void SetupLiveEventSkinSprite();

    // Last Chance
    SnakeLiveEvent* LastChanceEvent() const { return _LastChanceEvent.get(); }
    int LastChanceScoreToBeat() const { return _LastChanceScoreToBeat; }
    skins::SkinPtr LastChanceSkinToUnlock() const { return _LastChanceSkinToUnlock; }
    skins::SkinPtr LastChanceBossSkin() const;
    bool IsLastChanceBossGame() const;
    std::string LastChanceBossName() const;
    LastChanceStep GetLastChanceStep() const;
    bool IsQualifiedForLastChance(const SnakeLiveEvent* liveEvent) const;
    bool IsQualifiedForLastChanceBoss();
    bool IsLastChanceSetupValid() const;
    bool ShouldBlockForNewUser() const;
    LastChancePopupShowResult TryToSetupLastChanceGame(LastChanceStep step);
    void ShowLastChancePopup(SnakeLiveEvent* liveEvent, LastChanceStep step);
    /// Fills the offer's popup for the step; false when it had to be dismissed.
    bool UpdateLastChancePopUp(SnakeLiveEvent* liveEvent, LastChanceStep step);
    void TrySetupFirstSkinCondition(LastChanceStep step, const skins::SkinPtr& firstStepSkin) const;
    void ShowLastChanceAllSkinsUnlockedPopup();
    void StartLastChanceGame();
    /// Also when the offer is declined.
    void OnLastChanceEnded(const std::function<void()>& saveCompletion = {});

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

    /// Starts or ends the current event as its phase says; true when it started one.
    bool FollowCurrentEvent();
    /// Tells the menus and the arena that the current event's theme can show.
    void AnnounceEventAssets() const;
    void OnLiveEventReady(const LiveEventReadyEvent& event);
    void OnSkinsLoaded(const skins::OnFinishLoadingSkinEvent& event);
    void OnSkinUnlocked(const skins::OnSkinUnlockedEvent& event);
    void OnConfigUpdated(const app::ConfigUpdatedEvent& event);
    void OnServerTimeFetched(const app::OnServerTimeRequestCompleteEvent& event);
    void OnNetworkChanged(const app::OnNetworkConnectionChangedEvent& event);
    void OnEventLeaderboardScoresFetched(const leaderboards::OnEventLeaderboardScoresFetched& fetched);
    void OnGameStart(const game::OnGameStartEvent& event);
    void OnGameEnd(const game::OnGameEndEvent& event);
    void OnGameSessionEnd(const ui::OnGameSessionEndEvent& event);
    void OnCloudSaveDownloaded();
    void OnProfileReplaced();
    void OnLastChanceBossScoreUpdate(int score);

    // The score-total tracking of the active skin during a match.
    bool ShouldTrackScoreTotal(game::GameType gameType) const;
    void StartScoreTotalTracking(game::GameType gameType);
    void OnScoreTotalUpdate(int newValue);
    void EndScoreTotalTracking(game::GameType gameType);

    skins::SkinPtr GetNextSkin();
    std::shared_ptr<SnakeLiveEvent> CurrentSnakeEvent() const;

    std::shared_ptr<SnakeLiveEvent> _LastChanceEvent;
    std::shared_ptr<SnakeLiveEvent> _ActiveLeaderboardEvent;
    int _LastChanceScoreToBeat = LastChanceStepFourDefaultScoreToBeat;
    skins::SkinPtr _LastChanceSkinToUnlock;
    bool _hasShownCurrentLiveEventTutorialCache = false;
    /// The rank of the Last Chance event's missed board reward, when the board's claim reported one.
    std::optional<std::string> _CachedRewardRank;
    /// Whether the Last Chance game took the tutorial flag over.
    bool _hasCachedTutorialFlag = false;
    int currentTotalScore = 0;
    /// The condition that the score total was read from, so that it is written back there.
    skins::UnlockConditionPtr _trackedCondition;
    bool _isTrackingScoreTotal = false;
    bool _isTrackingBossScore = false;
    bool shouldResetLiveEventMetrics = false;
    skins::SkinPtr _ActiveLiveEventBossSkin;
    skins::SkinList _PremiumLiveEventSkins;
    bool didUnlockCurrentActiveSkin = false;
    int currentSkinIndex = 0;
    skins::SkinPtr _ActiveSkin;
    /// The game type of the match under way.
    game::GameType _gameType{};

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
    static int LastChanceStep0UnlockConditionID();
    static bool DidUserParticipateInLiveEvent(const SnakeLiveEvent* liveEvent);
    static bool IsUserQualifiedForLastChance(const SnakeLiveEvent* liveEvent);
    static bool IsWithinAvailabilityDays(const SnakeLiveEvent* liveEvent);
    static LastChanceStep GetLastChanceStep(const SnakeLiveEvent* forLiveEvent);
    /// The skin that the step plays for; none for a ladder of fewer than three.
    static skins::SkinPtr GetSkinForStep(LastChanceStep step);
    /// The skin that the event offers now, else its boss skin; false when there is neither.
    static bool TryGetActiveEventSkin(skins::SkinPtr& skin);
    /// The boss skin for the game type under way; 0 when none is found.
    static int GetBossSkin();
    static bool IsLiveEventActive();
    /// -1 when the key is no id of an enabled event.
    static int GetBossSkinIDForEventWithKey(std::string_view eventKey);
    static bool HasSuccessfullyClaimedReward(std::string_view eventKey);
};

}  // namespace liveevents
