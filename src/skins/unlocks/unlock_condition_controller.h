#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "skins/unlocks/progression_tease.h"
#include "skins/unlocks/unlock_condition.h"

namespace skins {

class Skin;
class SkinQuest;
class UnlockConditionFeature;

/// The conditions that are being tracked. It applies what UnlockConditionTracker reports to them, completes those that
/// reach their goal, and then lets them go. Listeners may report again from inside a report.
class UnlockConditionController : public engine::Component {
public:
    /// Others report as they start.
    static constexpr int ExecutionOrder = -300;

    static inline Ref<UnlockConditionController> Current;
    /// When above 0, only this condition takes reports.
    static inline int LastChanceUCID = -1;

    Ref<UnlockConditionFeature> Feature;
    skins::ProgressionTeaseManager ProgressionTeaseManager;
    /// In order of registration.
    std::vector<UnlockConditionPtr> RegisteredUnlockConditions;
    /// A quest's condition takes reports only while it is this one.
    int OngoingSkinQuestUCID = -1;

    static void SetLastChanceSkinID(int id) { LastChanceUCID = id; }
    /// Tells the achievements.
    static void ReportDone(const UnlockCondition& condition, bool showBanner);

    /// From the database, tracked or not.
    UnlockConditionPtr GetUnlockCondition(int id) const;
    bool IsUnlockConditionExist(int id) const { return GetUnlockCondition(id) != nullptr; }

    /// A complete condition is not tracked; the achievements hear of it instead.
    void Register(const UnlockConditionPtr& condition);
    void UnRegister(const UnlockConditionPtr& condition);
    void UnregisterUnlockConditions() { RegisteredUnlockConditions.clear(); }
    /// Lets go of the conditions that the database no longer holds.
    void DropRetiredConditions();
    bool IsUnlockConditionRegistered(int id) const { return FindRegistered(id) != nullptr; }
    /// -1 for one that is not tracked.
    int GetUnlockConditionCurrentValue(int id) const;
    int GetUnlockConditionRequiredValue(int id) const;

    /// A value that is neither `cumulative` nor `forced` counts only when it is higher.
    void UpdateUnlockedConditionsIfNeeded(UnlockConditionType type, int value, bool cumulative, bool forced);
    void UpdateUnlockConditions(UnlockConditionType type, int value, bool cumulative);
    void ForceUpdateUnlockedConditionValue(UnlockConditionPtr condition, int value);
    /// Completes a condition that reached its goal outside the reports, as from a stored result, just as a report
    /// would have; one that has not reached it, or whose skin the profile already holds, is left alone.
    void CompleteIfReached(const Skin& skin);

    void SkinQuestStarted(const SkinQuest& quest);
    void SkinQuestEnded();
    void SkinQuestPaused(bool isPaused);

    // Games for each point, kill or game that is missing.
    double ProgressionTeaseScoreMultiplier();
    double ProgressionTeaseKillsMultiplier();
    double ProgressionTeaseGamesMultiplier();

private:
    void Awake() override { Current = this; }
    void OnEnable() override;
    void OnDisable() override;

    const UnlockCondition* FindRegistered(int id) const;
    bool NeedsUpdate(const UnlockCondition& condition, UnlockConditionType type) const;
    static bool ProcessUnlockConditionProgress(UnlockCondition& condition);
    void RemoveCompletedUnlockConditions(const std::vector<int>& ids);

    int _pausedSkinQuestUCID = -1;
    double _progressionTeaseScoreMultiplier = 0;
    double _progressionTeaseGamesMultiplier = 0;
    double _progressionTeaseKillsMultiplier = 0;

    DESCRIBE(UnlockConditionController, (engine::Component), Feature)
};

}  // namespace skins
