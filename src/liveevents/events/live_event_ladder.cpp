// The manager's side of the skin ladder, and the score total that lets a ladder skin unlock during its match.

#include "engine/base/random.h"
#include "engine/base/saturating.h"
#include "game/match/core_game_controller.h"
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

const skins::SkinList NoSkins;

bool IsScoreTotalSkin(const SkinPtr& skin) {
    return skin && skin->UnlockCondition() && skin->UnlockType() == skins::UnlockConditionType::EventScoreTotal;
}

}  // namespace

const skins::SkinList& LiveEventManager::ActiveLiveEventSkins() const {
    const SnakeLiveEvent* event = ActiveLiveEvent();
    return event ? event->EventSkins : NoSkins;
}

bool LiveEventManager::AllEventSkinsUnlocked() const {
    const skins::SkinList& ladder = ActiveLiveEventSkins();
    return !ladder.empty() && std::ranges::all_of(ladder, IsEventSkinUnlocked);
}

int LiveEventManager::CurrentActiveSkinIndex() const {
    const int count = static_cast<int>(ActiveLiveEventSkins().size());
    return count == 0 ? -1 : std::min(currentSkinIndex, count);
}

SkinPtr LiveEventManager::GetCurrentLiveEventSkin() const {
    const skins::SkinList& ladder = ActiveLiveEventSkins();
    const int index = CurrentActiveSkinIndex();
    return index >= 0 && index < static_cast<int>(ladder.size()) ? ladder[index] : nullptr;
}

SkinPtr LiveEventManager::LastUnlockedSkin() const {
    const skins::SkinList& ladder = ActiveLiveEventSkins();
    if (AllEventSkinsUnlocked()) return ladder.back();
    if (currentSkinIndex > 0 && currentSkinIndex < static_cast<int>(ladder.size())) {
        const SkinPtr& before = ladder[currentSkinIndex - 1];
        if (!before->IsLocked()) return before;
    }
    return nullptr;
}

int LiveEventManager::GetRandomCurrentEventSkinID() const {
    const skins::SkinList& ladder = ActiveLiveEventSkins();
    if (ladder.empty()) return 4;
    if (ladder.size() == 1) return ladder.front()->ID;
    return ladder[engine::Random::Range(0, static_cast<int>(ladder.size()) - 1)]->ID;
}

std::vector<int> LiveEventManager::GetAllLiveEventSkinIDs() const {
    std::vector<int> ids;
    for (const auto& previous : PreviousLiveEvents)
        ids.insert(ids.end(), previous->SkinIDs.begin(), previous->SkinIDs.end());
    if (const SnakeLiveEvent* event = ActiveLiveEvent(); event && HasLiveEventStarted(event->StartDate)) {
        ids.insert(ids.end(), event->SkinIDs.begin(), event->SkinIDs.end());
    }
    return ids;
}

void LiveEventManager::ResetSkins() {
    currentSkinIndex = 0;
    _ActiveSkin = nullptr;
    if (SnakeLiveEvent* event = ActiveLiveEvent()) event->EventSkins.clear();
    _PremiumLiveEventSkins.clear();
}

void LiveEventManager::SetupLiveEventSkins(const std::function<void(bool)>& completion) {
    SnakeLiveEvent* event = ActiveLiveEvent();
    if (event) event->SetupLiveEventSkins();
    const auto& catalogue = skins::SkinController::Current;
    if (event) {
        for (const int id : event->PremiumSkinIDs) {
            SkinPtr skin = catalogue ? catalogue->GetSkin(id) : nullptr;
            if (!skin) {
                _PremiumLiveEventSkins.clear();
                if (completion) completion(false);
                return;
            }
            _PremiumLiveEventSkins.push_back(std::move(skin));
        }
    }
    _ActiveLiveEventBossSkin = catalogue && event ? catalogue->GetSkin(event->BossSkinID) : nullptr;
    SetupActiveSkin();
    didUnlockCurrentActiveSkin = false;
    if (completion) completion(true);
}

void LiveEventManager::SetupActiveSkin() {
    const skins::SkinList& ladder = ActiveLiveEventSkins();
    if (ladder.empty() || (AllEventSkinsUnlocked() && EventLeaderboardEnabled())) return;
    if (!_ActiveSkin) {
        if (currentSkinIndex != 0) return;
        _ActiveSkin = ladder.front();
    }
    if (IsEventSkinUnlocked(_ActiveSkin)) _ActiveSkin = GetNextSkin();
    if (const SnakeLiveEvent* event = ActiveLiveEvent(); _ActiveSkin && event && event->IsOngoing()) {
        _ActiveSkin->RegisterSkinUnlockCondition();
    }
}

SkinPtr LiveEventManager::GetNextSkin() {
    const skins::SkinList& ladder = ActiveLiveEventSkins();
    const int count = static_cast<int>(ladder.size());
    while (true) {
        ++currentSkinIndex;
        if (currentSkinIndex >= count) {
            if (EventLeaderboardEnabled()) return nullptr;
            currentSkinIndex = count - 1;
            return ladder.back();
        }
        if (ladder[currentSkinIndex]->IsLocked()) return ladder[currentSkinIndex];
    }
}

void LiveEventManager::RefreshActiveSkin(bool forced) {
    if (!didUnlockCurrentActiveSkin && !forced) return;
    SetupActiveSkin();
    didUnlockCurrentActiveSkin = false;
}

void LiveEventManager::SetupLiveEventSkinSprite() {
    SnakeLiveEvent* event = ActiveLiveEvent();
    if (!event) return;
    event->SetupLiveEventSkinSprite();
    const skins::SkinList& ladder = event->EventSkins;
    if (!IsEventActive() || ladder.empty()) return;
    using enum LiveEventSpriteType;
    constexpr LiveEventSpriteType Pictures[] = {SkinSprite1, SkinSprite2, SkinSprite3};
    for (std::size_t i = 0; i < ladder.size() && i < std::size(Pictures); ++i) {
        if (auto picture = event->Sprites.GetSpriteOfType(Pictures[i])) ladder[i]->SkinImage = std::move(picture);
    }
    if (_ActiveLiveEventBossSkin) {
        if (auto picture = event->Sprites.GetSpriteOfType(SkinSprite4)) _ActiveLiveEventBossSkin->SkinImage = picture;
    }
}

// The score total

bool LiveEventManager::ShouldTrackScoreTotal(GameType gameType) const {
    return ShouldProgressEventTasksWithGameType(gameType) && !AllEventSkinsUnlocked() && IsScoreTotalSkin(_ActiveSkin);
}

void LiveEventManager::StartScoreTotalTracking(GameType gameType) {
    if (!ShouldTrackScoreTotal(gameType) || _isTrackingScoreTotal) return;
    ui::UImanager::onPlayerScoreUpdate.Add(this, &LiveEventManager::OnScoreTotalUpdate);
    _isTrackingScoreTotal = true;
    _trackedCondition = _ActiveSkin->UnlockCondition();
    currentTotalScore = _trackedCondition->CurrentValue;
}

void LiveEventManager::OnScoreTotalUpdate(int newValue) {
    if (!ShouldTrackScoreTotal(_gameType) || currentTotalScore < 0 || !_trackedCondition) return;
    const int total = engine::SaturatingAdd(newValue, currentTotalScore);
    const int required = _trackedCondition->RequiredValue;
    if (const auto& task = LiveEventInGameTask::Current) task->UpdateTaskText(total, required);
    if (total < required) return;
    if (const auto& conditions = skins::UnlockConditionController::Current) {
        conditions->ForceUpdateUnlockedConditionValue(_trackedCondition, total);
    }
    currentTotalScore = 0;
    EndScoreTotalTracking(_gameType);
}

void LiveEventManager::EndScoreTotalTracking(GameType gameType) {
    if (!std::exchange(_isTrackingScoreTotal, false)) return;
    ui::UImanager::onPlayerScoreUpdate.Remove(this, &LiveEventManager::OnScoreTotalUpdate);
    // The value goes back to the condition it was read from, which the final score is then added to once; another
    // ladder cursor may point elsewhere by now.
    const skins::UnlockConditionPtr condition = std::exchange(_trackedCondition, nullptr);
    const SnakeLiveEvent* event = ActiveLiveEvent();
    if (gameType != GameType::Event || !event || event->AllEventSkinsUnlocked() || !condition) return;
    if (condition->Completed()) return;
    if (const auto& conditions = skins::UnlockConditionController::Current) {
        conditions->ForceUpdateUnlockedConditionValue(condition, currentTotalScore);
    }
    currentTotalScore = 0;
}

}  // namespace liveevents
