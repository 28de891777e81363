/*
 * Finds the skin that is nearest to being unlocked, and limits the live event tease to one a day.
 * Set compares offers for one slot by percentage, while ClosestToUnlock compares slots by
 * GamesRequired, which turns missing kills, points or matches into a common estimate.
 */
#include "skins/unlocks/progression_tease.h"

#include "app/prefs/long_pref.h"
#include "app/time/game_time.h"
#include "liveevents/events/live_event_manager.h"
#include "skins/unlocks/unlock_condition_controller.h"

namespace skins {

using app::GameTime;

void UnlockConditionProgressData::Set(SkinPtr skin, int progressCurrent, float progressPercentage,
                                      UnlockConditionType type) {
    // On equal percentages the earlier offer stays; an empty slot takes even an offer at 0.
    if (Skin && progressPercentage <= ProgressPercentage) return;
    *this = {std::move(skin), progressCurrent, progressPercentage, type};
}

double UnlockConditionProgressData::GamesRequired() const {
    if (!Skin) return 0;
    const double missing = static_cast<double>(Skin->UnlockConditionRequiredValue()) - ProgressCurrent;
    const auto& conditions = UnlockConditionController::Current;
    // With 50 kills required, 30 made and a multiplier of 0.5, the 20 missing kills count as 10
    // matches. The three multiplied types need a current UnlockConditionController.
    switch (Type) {
        case UnlockConditionType::Kill: return missing * conditions->ProgressionTeaseKillsMultiplier();
        case UnlockConditionType::Score: return missing * conditions->ProgressionTeaseScoreMultiplier();
        case UnlockConditionType::GamesAITotal: return missing * conditions->ProgressionTeaseGamesMultiplier();
        default: return missing;
    }
}

UnlockConditionProgressData UnlockConditionProgressData::ClosestToUnlock(
    std::initializer_list<UnlockConditionProgressData> others) const {
    const UnlockConditionProgressData* closest = this;
    for (const UnlockConditionProgressData& other : others) {
        // Empty candidates are tested for first because their GamesRequired is 0, which would
        // otherwise beat every unfinished skin.
        if (other.Skin && (!closest->Skin || closest->GamesRequired() > other.GamesRequired())) closest = &other;
    }
    return *closest;
}

bool ProgressionTeaseManager::CanShowLiveEventSkinProgressionTease() const {
    const auto& events = liveevents::LiveEventManager::Current;
    if (!events || !events->ActiveLiveEvent() || !events->ActiveLiveEvent()->ActiveSkin()) return false;
    const std::int64_t shown = app::GetLongPref(LastDateLiveEventSkinProgressionTeaseShown);
    // The stored value is the same "today" figure that is read here, so a tease stays blocked
    // until that figure has advanced by a full day's seconds.
    return shown == 0 || shown <= GameTime::ServerTimeTodayWithTimezoneOffset() - GameTime::SecondsInADay;
}

void ProgressionTeaseManager::DidShowLiveEventSkinProgressionTease() {
    app::SetLongPref(LastDateLiveEventSkinProgressionTeaseShown, GameTime::ServerTimeTodayWithTimezoneOffset());
}

}  // namespace skins
