// The manager's side of the skin ladder, and the score total that lets a ladder skin unlock during its match.

#include "liveevents/events/live_event_ladder.h"

#include "engine/base/random.h"
#include "engine/base/saturating.h"
#include "liveevents/events/live_event_manager.h"
#include "liveevents/popups/live_event_in_game_task.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/unlocks/unlock_condition_controller.h"
#include "skins/unlocks/unlock_condition_type.h"
#include "ui/shell/ui_manager.h"

namespace liveevents {

using game::GameType;
using skins::SkinPtr;

namespace {

// Skins() returns a reference, so the case without an event needs a list that outlives the call.
const skins::SkinList NoSkins;

bool IsScoreTotalSkin(const SkinPtr& skin) {
    return skin && skin->UnlockCondition() && skin->UnlockType() == skins::UnlockConditionType::EventScoreTotal;
}

}  // namespace

// The listener captures this ladder, so it must be gone before the ladder is.
LiveEventLadder::~LiveEventLadder() {
    ui::UImanager::onPlayerScoreUpdate.Remove(std::exchange(_scoreListener, engine::ListenerId::None));
}

const skins::SkinList& LiveEventLadder::Skins() const {
    const SnakeLiveEvent* event = _events.ActiveLiveEvent();
    return event ? event->EventSkins : NoSkins;
}

// The empty check is needed because all_of is true for an empty range: without it, having no event
// would count as a ladder won.
bool LiveEventLadder::AllUnlocked() const {
    const skins::SkinList& ladder = Skins();
    return !ladder.empty() && std::ranges::all_of(ladder, IsEventSkinUnlocked);
}

// Gives -1 for an empty ladder, otherwise at most the skin count. With three skins, 3 means the
// cursor has passed the last one, so the result can't be used as an index unchecked.
int LiveEventLadder::CurrentActiveSkinIndex() const {
    const int count = static_cast<int>(Skins().size());
    return count == 0 ? -1 : std::min(currentSkinIndex, count);
}

SkinPtr LiveEventLadder::CurrentSkin() const {
    const skins::SkinList& ladder = Skins();
    const int index = CurrentActiveSkinIndex();
    return index >= 0 && index < static_cast<int>(ladder.size()) ? ladder[index] : nullptr;
}

// With the cursor at 2 this looks at ladder[1], and gives null if that skin is still locked. A
// cursor at 0 has nothing before it.
SkinPtr LiveEventLadder::LastUnlockedSkin() const {
    const skins::SkinList& ladder = Skins();
    if (AllUnlocked()) return ladder.back();
    if (currentSkinIndex > 0 && currentSkinIndex < static_cast<int>(ladder.size())) {
        const SkinPtr& before = ladder[currentSkinIndex - 1];
        if (!before->IsLocked()) return before;
    }
    return nullptr;
}

int LiveEventLadder::RandomSkinID() const {
    const skins::SkinList& ladder = Skins();
    if (ladder.empty()) return 4;
    if (ladder.size() == 1) return ladder.front()->ID;
    return ladder[engine::Random::Range(0, static_cast<int>(ladder.size()) - 1)]->ID;
}

// The cursor and active skin are cleared together, because SetupActiveSkin takes the first skin
// only when the cursor is 0 and no skin is active.
void LiveEventLadder::Reset() {
    currentSkinIndex = 0;
    _activeSkin = nullptr;
    if (SnakeLiveEvent* event = _events.ActiveLiveEvent()) event->EventSkins.clear();
    _premiumSkins.clear();
}

// The event's skins are filled first, since SetupActiveSkin reads them. One premium skin absent
// from the catalogue drops the partial list and returns false before the boss and active skins are
// set. Having no event still returns true.
bool LiveEventLadder::Setup() {
    SnakeLiveEvent* event = _events.ActiveLiveEvent();
    if (event) event->SetupLiveEventSkins();
    const auto& catalogue = skins::SkinController::Current;
    if (event) {
        for (const int id : event->PremiumSkinIDs) {
            SkinPtr skin = catalogue ? catalogue->GetSkin(id) : nullptr;
            if (!skin) {
                _premiumSkins.clear();
                return false;
            }
            _premiumSkins.push_back(std::move(skin));
        }
    }
    _bossSkin = catalogue && event ? catalogue->GetSkin(event->BossSkinID) : nullptr;
    SetupActiveSkin();
    didUnlockCurrentActiveSkin = false;
    return true;
}

void LiveEventLadder::SetupActiveSkin() {
    const skins::SkinList& ladder = Skins();
    // With the board enabled, a won ladder is left as it is. Without it, the code goes on, and
    // NextSkin settles on the last skin.
    if (ladder.empty() || (AllUnlocked() && LiveEventManager::EventLeaderboardEnabled())) return;
    if (!_activeSkin) {
        // No active skin with a moved cursor means NextSkin ran past the end, so the ladder must
        // not start over at its first skin.
        if (currentSkinIndex != 0) return;
        _activeSkin = ladder.front();
    }
    if (IsEventSkinUnlocked(_activeSkin)) _activeSkin = NextSkin();
    if (const SnakeLiveEvent* event = _events.ActiveLiveEvent(); _activeSkin && event && event->IsOngoing()) {
        _activeSkin->RegisterSkinUnlockCondition();
    }
}

// Moves the cursor before looking, so the search starts after the current skin. With three skins,
// the cursor at 0 and the second unlocked, it stops at 2 if the third is locked. If that is
// unlocked too, the board setting decides: enabled, the cursor stays at 3 and the result is null;
// otherwise it returns to 2 and the last skin is given again, though unlocked.
SkinPtr LiveEventLadder::NextSkin() {
    const skins::SkinList& ladder = Skins();
    const int count = static_cast<int>(ladder.size());
    while (true) {
        ++currentSkinIndex;
        if (currentSkinIndex >= count) {
            if (LiveEventManager::EventLeaderboardEnabled()) return nullptr;
            currentSkinIndex = count - 1;
            return ladder.back();
        }
        if (ladder[currentSkinIndex]->IsLocked()) return ladder[currentSkinIndex];
    }
}

// Unless forced, this acts only after an unlock was flagged, and it clears the flag so that one
// unlock moves the ladder on once.
void LiveEventLadder::RefreshActiveSkin(bool forced) {
    if (!didUnlockCurrentActiveSkin && !forced) return;
    SetupActiveSkin();
    didUnlockCurrentActiveSkin = false;
}

void LiveEventLadder::SetupSkinSprites() {
    SnakeLiveEvent* event = _events.ActiveLiveEvent();
    if (!event) return;
    event->SetupLiveEventSkinSprite();
    const skins::SkinList& ladder = event->EventSkins;
    if (!_events.IsEventActive() || ladder.empty()) return;
    using enum LiveEventSpriteType;
    constexpr LiveEventSpriteType Pictures[] = {SkinSprite1, SkinSprite2, SkinSprite3};
    // Only the first three skins can get an event picture; later ones, and those whose sprite is
    // absent, keep their own.
    for (std::size_t i = 0; i < ladder.size() && i < std::size(Pictures); ++i) {
        if (auto picture = event->Sprites.GetSpriteOfType(Pictures[i])) ladder[i]->SkinImage = std::move(picture);
    }
    if (_bossSkin) {
        if (auto picture = event->Sprites.GetSpriteOfType(SkinSprite4)) _bossSkin->SkinImage = picture;
    }
}

// The score total

bool LiveEventLadder::ShouldTrackScoreTotal(GameType gameType) const {
    return _events.ShouldProgressEventTasksWithGameType(gameType) && !AllUnlocked() && IsScoreTotalSkin(_activeSkin);
}

void LiveEventLadder::StartScoreTotalTracking(GameType gameType) {
    _trackedGameType = gameType;
    // A second start while tracking adds no further listener and keeps the starting value already
    // read.
    if (!ShouldTrackScoreTotal(gameType) || _isTrackingScoreTotal) return;
    // Held by the manager, so that a manager gone takes the listener with it.
    _scoreListener = ui::UImanager::onPlayerScoreUpdate.Add(&_events, [this](int score) { OnScoreTotalUpdate(score); });
    _isTrackingScoreTotal = true;
    _trackedCondition = _activeSkin->UnlockCondition();
    currentTotalScore = _trackedCondition->CurrentValue;
}

// Adds the score to the value held when tracking began, which stays fixed during the match, so
// newValue must be the running score and not a gain. Starting at 300 with 1000 required, a score
// of 200 shows 500, and a score of 700 reaches 1000 and unlocks. The saturating sum keeps a huge
// score from wrapping to a negative total.
void LiveEventLadder::OnScoreTotalUpdate(int newValue) {
    if (!ShouldTrackScoreTotal(_trackedGameType) || currentTotalScore < 0 || !_trackedCondition) return;
    const int total = engine::SaturatingAdd(newValue, currentTotalScore);
    const int required = _trackedCondition->RequiredValue;
    if (const auto& task = LiveEventInGameTask::Current) task->UpdateTaskText(total, required);
    if (total < required) return;
    if (const auto& conditions = skins::UnlockConditionController::Current) {
        conditions->ForceUpdateUnlockedConditionValue(_trackedCondition, total);
    }
    currentTotalScore = 0;
    EndScoreTotalTracking(_trackedGameType);
}

void LiveEventLadder::EndScoreTotalTracking(GameType gameType) {
    // Clearing the flag here makes a repeated end do nothing, as when the unlock has already ended
    // tracking before the match is over.
    if (!std::exchange(_isTrackingScoreTotal, false)) return;
    ui::UImanager::onPlayerScoreUpdate.Remove(std::exchange(_scoreListener, engine::ListenerId::None));
    // The value goes back to the condition it was read from, which the final score is then added to once; another
    // ladder cursor may point elsewhere by now.
    const skins::UnlockConditionPtr condition = std::exchange(_trackedCondition, nullptr);
    const SnakeLiveEvent* event = _events.ActiveLiveEvent();
    if (gameType != GameType::Event || !event || event->AllEventSkinsUnlocked() || !condition) return;
    // A completed condition keeps the total that won it; writing the starting value back would
    // lower it.
    if (condition->Completed()) return;
    if (const auto& conditions = skins::UnlockConditionController::Current) {
        conditions->ForceUpdateUnlockedConditionValue(condition, currentTotalScore);
    }
    currentTotalScore = 0;
}

}  // namespace liveevents
