/*
 * Tracks the goals that are still open and moves them forward as values are reported. A report
 * reaches the registered conditions that pass NeedsUpdate; UpdateValue changes each one,
 * ProcessUnlockConditionProgress announces a completion, and the finished ones then leave the
 * list. Feature holds the configured conditions and RegisteredUnlockConditions the tracked ones,
 * both pointing to the same objects. Quest events set OngoingSkinQuestUCID, which decides which
 * quest goal may progress.
 */
#include "skins/unlocks/unlock_condition_controller.h"

#include "app/util/fraction_helper.h"
#include "engagement/achievements/achievement_manager.h"
#include "player/profile/local_user.h"
#include "sdk/identity/halvane_sdk_event_bridge.h"
#include "skins/catalogue/skin.h"
#include "skins/quests/skin_quest_system.h"
#include "skins/unlocks/unlock_condition_feature.h"
#include "skins/unlocks/unlock_condition_tracker.h"

namespace skins {
namespace {

using app::SharedAppConfig;

bool AreSkinsEnabled() {
    return SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::SkinEnabled);
}

// A condition with UseExistingValue ignores the reported value and reads the tracker's. For the
// others, with 8 stored and 5 reported, a cumulative report gives 13, a forced one gives 5, and a
// plain one is dropped because it is not higher.
void UpdateValue(UnlockCondition& condition, int value, bool cumulative, bool forced) {
    if (condition.UseExistingValue) {
        condition.UpdateCurrentValue(UnlockConditionTracker::GetCurrentValue(condition.Type));
    } else if (cumulative) {
        condition.AddCurrentValue(value);
    } else if (forced || value > condition.CurrentValue) {
        condition.UpdateCurrentValue(value);
    }
}

double ParseOnce(double& cache, const std::string& fraction) {
    // Zero means "not parsed yet", so a fraction that parses to 0 is parsed on every call. Any
    // other result is kept, and a later change of the tuning has no effect on it.
    if (cache == 0) cache = app::FractionHelper::Parse(fraction);
    return cache;
}

}  // namespace

void UnlockConditionController::OnEnable() {
    SkinQuestSystem::OnSkinQuestStartedEvent.Add(this, &UnlockConditionController::SkinQuestStarted);
    SkinQuestSystem::OnSkinQuestEndedEvent.Add(this, &UnlockConditionController::SkinQuestEnded);
    SkinQuestSystem::SkinQuestProgressionPaused.Add(this, &UnlockConditionController::SkinQuestPaused);
    sdk::HalvaneSdkEventBridge::OnAccessNew.Add(this, &UnlockConditionController::UnregisterUnlockConditions);
}

void UnlockConditionController::OnDisable() {
    SkinQuestSystem::OnSkinQuestStartedEvent.RemoveAll(this);
    SkinQuestSystem::OnSkinQuestEndedEvent.RemoveAll(this);
    SkinQuestSystem::SkinQuestProgressionPaused.RemoveAll(this);
    sdk::HalvaneSdkEventBridge::OnAccessNew.RemoveAll(this);
}

void UnlockConditionController::ReportDone(const UnlockCondition& condition, bool showBanner) {
    const auto& achievements = engagement::AchievementManager::Current;
    if (achievements) achievements->OnUnlockConditionProgressed(condition.ID, 1, showBanner);
}

UnlockConditionPtr UnlockConditionController::GetUnlockCondition(int id) const {
    // The projection is applied to the pointers, which std::ranges::find dereferences, so the list
    // must not hold a null.
    const auto found = std::ranges::find(Feature->UnlockConditions, id, &UnlockCondition::ID);
    return found == Feature->UnlockConditions.end() ? nullptr : *found;
}

const UnlockCondition* UnlockConditionController::FindRegistered(int id) const {
    const auto found = std::ranges::find(RegisteredUnlockConditions, id, &UnlockCondition::ID);
    return found == RegisteredUnlockConditions.end() ? nullptr : found->get();
}

void UnlockConditionController::Register(const UnlockConditionPtr& condition) {
    // A goal that is already complete never enters the list; its achievement is reported without a
    // banner, as nothing new has happened.
    if (condition->Completed()) return ReportDone(*condition, false);
    // Duplicates are recognised by object and not by ID.
    if (std::ranges::count(RegisteredUnlockConditions, condition) == 0) RegisteredUnlockConditions.push_back(condition);
}

void UnlockConditionController::UnRegister(const UnlockConditionPtr& condition) {
    // A completed condition is left in place here, because the paths that complete one remove it
    // themselves.
    if (!condition->Completed()) std::erase(RegisteredUnlockConditions, condition);
}

void UnlockConditionController::DropRetiredConditions() {
    // Compares objects, so a condition goes when its ID has left the configuration and also when
    // that ID now belongs to a new object.
    std::erase_if(RegisteredUnlockConditions,
                  [&](const auto& known) { return GetUnlockCondition(known->ID) != known; });
}

int UnlockConditionController::GetUnlockConditionCurrentValue(int id) const {
    const UnlockCondition* condition = FindRegistered(id);
    // The -1 covers finished conditions too, since they are no longer registered.
    return condition ? condition->CurrentValue : -1;
}

int UnlockConditionController::GetUnlockConditionRequiredValue(int id) const {
    const UnlockCondition* condition = FindRegistered(id);
    return condition ? condition->RequiredValue : -1;
}

bool UnlockConditionController::NeedsUpdate(const UnlockCondition& condition, UnlockConditionType type) const {
    // A quest goal with ID 12 moves only while OngoingSkinQuestUCID is 12. A positive
    // LastChanceUCID narrows this further: at 5, every condition but number 5 stands still,
    // ordinary goals included.
    return condition.Type == type &&
           (condition.SkinQuestType == SkinQuestType::NotAQuest || condition.ID == OngoingSkinQuestUCID) &&
           (LastChanceUCID <= 0 || LastChanceUCID == condition.ID);
}

void UnlockConditionController::UpdateUnlockedConditionsIfNeeded(UnlockConditionType type, int value, bool cumulative,
                                                                 bool forced) {
    if (!AreSkinsEnabled()) return;
    // A completion may report again and change the list.
    std::vector<UnlockConditionPtr> candidates;
    // The copied pointers also keep a condition alive if a listener takes it off the list during
    // the loop.
    std::ranges::copy_if(RegisteredUnlockConditions, std::back_inserter(candidates),
                         [&](const auto& condition) { return NeedsUpdate(*condition, type); });
    std::vector<int> completed;
    for (const UnlockConditionPtr& condition : candidates) {
        UpdateValue(*condition, value, cumulative, forced);
        if (ProcessUnlockConditionProgress(*condition)) completed.push_back(condition->ID);
    }
    // Removal waits until the loop is over, so a listener told of a completion can still look up
    // the condition's values by ID.
    RemoveCompletedUnlockConditions(completed);
}

void UnlockConditionController::UpdateUnlockConditions(UnlockConditionType type, int value, bool cumulative) {
    // Being forced, a report that is not cumulative can also lower the stored value.
    UpdateUnlockedConditionsIfNeeded(type, value, cumulative, true);
}

bool UnlockConditionController::ProcessUnlockConditionProgress(UnlockCondition& condition) {
    // Nothing here asks whether the completion was announced before, and a completed condition
    // passes each time. Callers therefore take conditions from the registered list or first check
    // that the skin is still locked.
    if (!condition.Completed()) return false;
    ReportDone(condition, true);
    condition.OnCompletion();
    return true;
}

void UnlockConditionController::RemoveCompletedUnlockConditions(const std::vector<int>& ids) {
    std::erase_if(RegisteredUnlockConditions,
                  [&](const auto& known) { return std::ranges::count(ids, known->ID) > 0; });
}

// The pointer is taken by value because std::erase below shifts the list's elements, which would
// change a reference into that list halfway through. NeedsUpdate is not consulted, so the value is
// set even for a quest that is not running.
void UnlockConditionController::ForceUpdateUnlockedConditionValue(UnlockConditionPtr condition, int value) {
    if (!AreSkinsEnabled()) return;
    if (!condition) return engine::LogError("unlockCondition is null");
    condition->UpdateCurrentValue(value);
    if (!condition->Completed()) return;
    condition->OnCompletion();
    std::erase(RegisteredUnlockConditions, condition);
}

void UnlockConditionController::CompleteIfReached(const Skin& skin) {
    const UnlockConditionPtr& condition = skin.UnlockCondition();
    // For an unlocked skin the condition would still count as completed, and its completion would
    // be announced again.
    if (!AreSkinsEnabled() || !condition || player::LocalUser::IsSkinUnlocked(skin.ID)) return;
    if (!ProcessUnlockConditionProgress(*condition)) return;
    std::erase(RegisteredUnlockConditions, condition);
}

void UnlockConditionController::SkinQuestStarted(const SkinQuest& quest) {
    // Two copies are kept so that a pause can be undone: with condition 12, a pause sets the
    // ongoing ID to -1 and a resume restores 12 from the other copy. A quest without a skin leaves
    // both as they were.
    if (quest.SkinToUnlock) OngoingSkinQuestUCID = _pausedSkinQuestUCID = quest.SkinToUnlock->UnlockConditionID;
}

void UnlockConditionController::SkinQuestEnded() {
    // Both are cleared, so a resume that comes after the end restores -1 and not the old quest.
    OngoingSkinQuestUCID = _pausedSkinQuestUCID = -1;
}

void UnlockConditionController::SkinQuestPaused(bool isPaused) {
    OngoingSkinQuestUCID = isPaused ? -1 : _pausedSkinQuestUCID;
}

// The progression tease multiplies missing points by this: a factor of 0.02 turns 200 points into
// 4 matches.
double UnlockConditionController::ProgressionTeaseScoreMultiplier() {
    return ParseOnce(_progressionTeaseScoreMultiplier, SharedAppConfig::Tuning().ProgressionTeaseScoreMultiplier);
}

double UnlockConditionController::ProgressionTeaseKillsMultiplier() {
    return ParseOnce(_progressionTeaseKillsMultiplier, SharedAppConfig::Tuning().ProgressionTeaseKillsMultiplier);
}

double UnlockConditionController::ProgressionTeaseGamesMultiplier() {
    return ParseOnce(_progressionTeaseGamesMultiplier, SharedAppConfig::Tuning().ProgressionTeaseGamesMultiplier);
}

}  // namespace skins
