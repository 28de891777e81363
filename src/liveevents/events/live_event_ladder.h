#pragma once

#include <utility>

#include "engine/base/event.h"
#include "skins/catalogue/skin.h"
#include "skins/unlocks/unlock_condition.h"

namespace game {
enum class GameType;
}

namespace liveevents {

class LiveEventManager;

/// The manager's cursor over the current event's ladder of skins (the event object keeps its own over the same list),
/// the event's premium and boss skins, and the score total that lets a ladder skin unlock during its match.
class LiveEventLadder {
public:
    explicit LiveEventLadder(const LiveEventManager& events) : _events(events) {}
    LiveEventLadder(const LiveEventLadder&) = delete;
    LiveEventLadder& operator=(const LiveEventLadder&) = delete;
    ~LiveEventLadder();

    /// The running event's ladder; empty between events.
    const skins::SkinList& Skins() const;
    const skins::SkinList& PremiumSkins() const { return _premiumSkins; }
    skins::SkinPtr BossSkin() const { return _bossSkin; }
    bool AllUnlocked() const;
    skins::SkinPtr ActiveSkin() const { return _activeSkin; }
    int CurrentActiveSkinIndex() const;
    skins::SkinPtr CurrentSkin() const;
    skins::SkinPtr LastUnlockedSkin() const;
    int RandomSkinID() const;

    void Reset();
    /// Builds the running event's ladder; false when a premium skin is missing from the catalogue.
    bool Setup();
    void SetupActiveSkin();
    void RefreshActiveSkin(bool forced);
    void SetupSkinSprites();
    /// The active skin was won in this event game; it is moved past at the session's end.
    void MarkActiveSkinUnlocked() { didUnlockCurrentActiveSkin = true; }
    /// Whether the active skin was won, clearing the mark.
    bool TakeActiveSkinUnlocked() { return std::exchange(didUnlockCurrentActiveSkin, false); }

    void StartScoreTotalTracking(game::GameType gameType);
    void EndScoreTotalTracking(game::GameType gameType);

private:
    skins::SkinPtr NextSkin();
    bool ShouldTrackScoreTotal(game::GameType gameType) const;
    void OnScoreTotalUpdate(int newValue);

    const LiveEventManager& _events;
    skins::SkinPtr _bossSkin;
    skins::SkinList _premiumSkins;
    bool didUnlockCurrentActiveSkin = false;
    int currentSkinIndex = 0;
    skins::SkinPtr _activeSkin;

    int currentTotalScore = 0;
    /// The condition that the score total was read from, so that it is written back there.
    skins::UnlockConditionPtr _trackedCondition;
    bool _isTrackingScoreTotal = false;
    engine::ListenerId _scoreListener = engine::ListenerId::None;
    game::GameType _trackedGameType{};
};

}  // namespace liveevents
