#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "app/events/global_observer.h"
#include "engine/scene/component.h"
#include "liveevents/events/snake_live_event.h"

namespace game {
enum class GameType;
}

namespace liveevents {

struct OnLiveEventEndedEvent : app::Observable {};
struct OnFinishLoadingEventAssetsEvent : app::Observable {};

/// The menus are to go into or out of an event's look.
struct UpdateUIEvent : app::Observable {
    game::GameType gameType{};
    bool isEventActive = false;
    const SnakeLiveEventUI* liveEventUI = nullptr;
};

/// The game's view of the live events. None is run yet, so it answers as between events.
class LiveEventManager : public engine::Component {
public:
    /// Others ask as they wake.
    static constexpr int ExecutionOrder = -280;
    static constexpr std::string_view ShouldResetLiveEventSkinsKey = "ShouldResetLiveEventSkins";
    static constexpr std::string_view UserEndedEventForEventIDKey = "UserEndedEventForEvent";
    /// The score to beat in the boss's Last Chance game when the player's target is unknown.
    static constexpr int LastChanceStepFourDefaultScoreToBeat = 19000;

    static inline Ref<LiveEventManager> Current;
    /// After each set-up that built the current event's ladder.
    static inline engine::Event<> OnLiveEventLoadedEvent;

    bool IsLastChanceActive = false;
    bool DidPlayEventForFree = false;
    bool skinsDoneLoading = false;
    bool shouldShowEventBottomPanel = true;
    SnakeLiveEvent* ActiveLeaderboardEvent = nullptr;

    /// Null between events, and in a scene without a manager.
    static SnakeLiveEvent* RunningEvent() { return Current ? Current->ActiveLiveEvent() : nullptr; }
    static SnakeLiveEventSprites* Sprites() { return nullptr; }
    static SnakeLiveEventSounds* Sounds() { return nullptr; }
    static bool MultipleEventsEnabled();
    static bool IsConnectedToInternet();

    bool IsEventActive() const { return false; }
    SnakeLiveEvent* ActiveLiveEvent() const { return nullptr; }
    SnakeLiveEvent* NextPreEventSnakeLiveEvent() const { return nullptr; }
    /// From the table of events; null when none has that id.
    SnakeLiveEvent* GetLiveEventWithID(int /*eventId*/) const { return nullptr; }
    /// The active event or one that has ended; null when neither has that id.
    SnakeLiveEvent* LiveEventWithId(int /*eventId*/) const { return nullptr; }
    bool HasLiveEventWithIDEnded(int /*eventId*/) const { return false; }
    /// The event's skin pack is ready.
    bool IsLiveEventReady(const SnakeLiveEvent* event) const;
    bool ShouldProgressEventTasksWithGameType(game::GameType gameType) const;

    bool IsLastChanceBossGame() const { return false; }
    SnakeLiveEvent* LastChanceEvent() const { return nullptr; }
    skins::SkinPtr LastChanceBossSkin() const { return nullptr; }

    skins::SkinList ActiveLiveEventSkins() const { return {}; }
    skins::SkinList PremiumLiveEventSkins() const { return {}; }
    std::vector<int> GetAllLiveEventSkinIDs() const { return {}; }
    skins::SkinPtr ActiveSkin() const { return nullptr; }
    skins::SkinPtr GetCurrentLiveEventSkin() const { return ActiveSkin(); }
    /// -1 for an empty ladder.
    int CurrentActiveSkinIndex() const { return -1; }
    bool AllEventSkinsUnlocked() const { return false; }
    /// The default skin's for an empty ladder.
    int GetRandomCurrentEventSkinID() const { return 4; }

    /// Moves the target on past a skin that is already won.
    void SetupActiveSkin() {}
    void UpdateLiveEvent() {}
    /// There is no Last Chance to play without an ended event.
    void StartLastChanceGame() {}
    /// Ends the Last Chance offer; `completion` hears once its state is saved.
    void OnLastChanceEnded(const std::function<void()>& completion = {}) {
        if (completion) completion();
    }
    /// Merges the event's texts into the game's.
    void SetupLocalization(std::string_view /*fileName*/) {}
    void ShowLiveEventRewardVideo() { engine::LogWarning("There is no live event to start"); }
    void ShowEventLeaderboardVideo() { engine::LogWarning("There is no event leaderboard to play for"); }

private:
    void Awake() override { Current = this; }

    DESCRIBE(LiveEventManager, (engine::Component))
};

class LiveEventHelper {
public:
    /// The skin at stake in a Last Chance step; none without an ended event.
    static skins::SkinPtr GetSkinForStep(LastChanceStep /*step*/) { return nullptr; }
    /// Whether the last chance of that ended event is still offered; never between events.
    static bool IsWithinAvailabilityDays(const SnakeLiveEvent* /*liveEvent*/) { return false; }
    /// The skin that the event offers now; false when there is none.
    static bool TryGetActiveEventSkin(skins::SkinPtr& skin) {
        skin = LiveEventManager::Current ? LiveEventManager::Current->ActiveSkin() : nullptr;
        return skin != nullptr;
    }
};

class LiveEventAssetHelper {
public:
    /// An event's theme is loaded and can be shown.
    static bool IsDoneLoading() { return false; }
};

}  // namespace liveevents
