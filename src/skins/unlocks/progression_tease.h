#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>

#include "skins/unlocks/unlock_condition_type.h"

namespace skins {

class Skin;

/// A candidate for the results screen's "almost there" line: a locked skin and how far the player has come.
struct UnlockConditionProgressData {
    /// Null while empty.
    std::shared_ptr<skins::Skin> Skin;
    int ProgressCurrent = 0;
    float ProgressPercentage = 0;
    UnlockConditionType Type = UnlockConditionType::None;

    /// Takes the offer when empty or when it is further along.
    void Set(std::shared_ptr<skins::Skin> skin, int progressCurrent, float progressPercentage,
             UnlockConditionType type);
    /// An estimate of the matches still to play.
    double GamesRequired() const;
    /// Of this and the others, the one that needs the fewest; the earlier on a tie. Empty only when all are.
    UnlockConditionProgressData ClosestToUnlock(std::initializer_list<UnlockConditionProgressData> others) const;
};

/// Remembers the skin that the player last looked at, and rations a live event's tease to once a day.
class ProgressionTeaseManager {
public:
    static constexpr std::string_view LastDateLiveEventSkinProgressionTeaseShown =
        "last_date_live_event_skin_progression_tease_shown";

    void TappedSkinOnSkinMenu(int skinId) { _lastTappedSkinId = skinId; }
    /// 0 for none.
    int LastTappedSkinId() const { return _lastTappedSkinId; }
    void ResetTappedSkin() { _lastTappedSkinId = 0; }

    bool CanShowLiveEventSkinProgressionTease() const;
    void DidShowLiveEventSkinProgressionTease();

private:
    int _lastTappedSkinId = 0;
};

}  // namespace skins
