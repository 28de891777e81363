#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "app/config/skin_rows.h"
#include "core/runtime/komponent_singleton.h"
#include "skins/catalogue/skin.h"

namespace app {
struct OnServerTimeRequestCompleteEvent;
}
namespace game {
struct OnGameStateChangedEvent;
}

namespace skins {

struct OnFinishLoadingSkinEvent;

/// One skin on offer for a while: only its goal gathers progress while it runs. A limited quest lasts one slot of the
/// rotation; one without a limit runs until its skin is won.
class SkinQuest {
public:
    SkinPtr SkinToUnlock;
    /// Unix seconds; -1 when unset.
    std::int64_t StartTime = -1;
    /// Seconds; -1 for a quest without a limit.
    std::int64_t DurationTime = -1;
    bool HasStartedLocally = false;

    explicit SkinQuest(SkinPtr skin) : SkinToUnlock(std::move(skin)) {}

    SkinQuest& MakeLimitedQuest(std::int64_t durationTime);
    SkinQuest& SetStartTime(std::int64_t startTime);
    void StartLimitedQuest() { HasStartedLocally = true; }
    bool HasQuestStarted() const { return HasStartedLocally; }
    bool IsALimitedQuest() const { return DurationTime > 0; }
    /// Unix seconds; -1 until a limited quest has started here, and always for one without a limit.
    std::int64_t GetEndTime() const;
    /// A limited quest's skin loses what it gathered, unless it is already won.
    void ResetSkinProgress();
    void EndLimitedQuest() { ResetSkinProgress(); }
    const SkinPtr& GetSkin() const { return SkinToUnlock; }
};

/// The slots of the limited rotation, counted from the player's origin.
class LimitedQuestSkinCalculator {
public:
    /// The enabled rows, copied at first use and kept while the calculator lives, as quests already running were
    /// planned on them.
    const std::vector<app::QuestRotationConfig>& GetEnabledQuests();
    int GetEnabledQuestCount() { return static_cast<int>(GetEnabledQuests().size()); }
    /// The slot of `now`, or -1 without rows, server time or a usable slot length; `secondsElapsed` is the time
    /// already spent in it. An origin slots ahead gives 0 or below.
    int GetIndexFromOrigin(std::int64_t origin, std::int64_t now, int& secondsElapsed);
    /// Whether the rows were copied from built-in tables standing in for lost ones, so that the quests they plan may
    /// not be the player's.
    bool StandsInForLostTables() {
        GetEnabledQuests();
        return _standsInForLostTables;
    }

private:
    std::optional<std::vector<app::QuestRotationConfig>> _enabledQuests;
    bool _standsInForLostTables = false;
};

/// Schedules the skin quests: the limited rotation's entries take turns in fixed slots from the player's origin, and
/// the first locked skin of the normal rotation stands in when the limited one cannot fill them. It starts, ends and
/// replaces quests whenever the app leaves a match, and once a limited quest's slot is over.
class SkinQuestSystem : public core::KomponentSingleton<SkinQuestSystem> {
public:
    static inline engine::Event<const SkinQuest&> OnSkinQuestStartedEvent;
    static inline engine::Event<> OnSkinQuestEndedEvent;
    static inline engine::Event<bool> SkinQuestProgressionPaused;

    /// Null when no quest runs.
    SkinQuest* CurrentSkinQuest() const { return _currentSkinQuest.get(); }
    SkinQuest* GetCurrentQuest() const { return CurrentSkinQuest(); }
    const SkinPtr& GetNextSkinQuest() const { return _nextSkinQuest; }
    const std::vector<int>& GetQuestSkinIDs() const { return _availableSkinQuests; }
    int GetNextQuestIndex() const { return _nextQuestIndex; }
    bool IsQuestOngoing() const { return _isQuestSystemActive; }
    /// The slots that the limited quests take turns in.
    LimitedQuestSkinCalculator& LimitedRotation() { return _limitedRotation; }
    /// The player's snake has died often enough since launch for the menu to show quests.
    bool IsPastSessionCount() const;

    /// The one way in: loads, starts or ends the quest that the clock calls for, as often as it takes.
    void TryToStartAQuest();
    /// When a skin is won: ends the quest, if it is that skin's.
    void EndSkinQuest(int skinId);
    void ResetSkinQuestSystem();
    /// As another player signs in: the quest is dropped without ending it, so that what the departing player gathered
    /// stays theirs when they come back to the same quest.
    void SetQuestAsideForProfileSwitch();
    void DebugSkipCurrentQuest() {}
    void DebugFinishCurrentQuest() {}

    /// Unix seconds, by the server's clock.
    static std::int64_t Now();
    static bool HasServerTime();
    static int GetSafeIndex(int index, int listCount);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool isPaused) override;

    void OnGameStateChanged(const game::OnGameStateChangedEvent& event);
    void OnServerTimeFetched(const app::OnServerTimeRequestCompleteEvent&);
    void OnSkinsLoaded(const OnFinishLoadingSkinEvent&) { ReloadPool(); }
    void OnCloudSaveDownloaded();

    void ReloadPool();
    /// A quest skin whose stored progress has reached its goal was won, however the match that reached it ended.
    void GrantWonQuestSkins();
    void InitQuestPool();
    void LoadASkinQuest();
    void StartCurrentQuest();
    bool CanEndAQuest() const;
    /// A won limited quest stays on offer until its slot ends, rather than making way for the next.
    void KeepAWonQuestInItsSlot();
    void EndCurrentQuest();
    void ClearQuests();
    SkinPtr GetNextAvailableQuestFromIndex(int calculatedIndex, int& outputIndex, int nThLockedSkinAvailable) const;
    int GetPreviouslyFailedSkinDistance(int calculatedIndex);
    bool HasRecentlyCompletedQuestUntil(std::int64_t currentTime, int forIndex);
    int NormalQuestSkinID() const;
    void LogPool(std::string_view title) const;
    void TrytoUpdateQuestAfterDelay(std::int64_t delay);
    void CancelDelayedUpdate();
    void OnDelayedUpdate() { TryToStartAQuest(); }

    LimitedQuestSkinCalculator _limitedRotation;
    std::unique_ptr<SkinQuest> _currentSkinQuest;
    SkinPtr _nextSkinQuest;
    std::vector<int> _availableSkinQuests;
    int _nextQuestIndex = 0;
    bool _isQuestSystemActive = false;

    int QuestShowedCount = 0;
    int SessionGameCount = 0;

    DESCRIBE(SkinQuestSystem, (KomponentSingleton))
};

}  // namespace skins
