/*
 * Holds one configured goal together with the player's progress. UpdateData fills in the goal, and
 * must run before Load, which measures the saved progress against RequiredValue. After a change of
 * value the caller tests Completed and calls OnCompletion, which sets the lasting flag and tells
 * the listeners.
 */
#include "skins/unlocks/unlock_condition.h"

#include "app/config/skin_rows.h"
#include "engine/base/saturating.h"
#include "engine/base/strings.h"

namespace skins {

bool UnlockCondition::IsRoamingPelletCondition(UnlockConditionType type) {
    using enum UnlockConditionType;
    return type == EventHarvest2019RoamingPelletsTotal || type == EventChristmasRoamingPelletsTotal ||
           type == EventLunarNewYear2020RoamingPelletsTotal || type == EventSpace2020RoamingPelletsTotal ||
           type == EventRoamingPelletsTotals;
}

void UnlockCondition::UpdateData(const app::IDatabaseEntry& newData) {
    // An entry of another type is ignored and leaves the condition unchanged.
    const auto* row = dynamic_cast<const app::UnlockConditionConfig*>(&newData);
    if (!row) return;
    ID = row->ID;
    Name = row->Name;
    // "Play [x] games" becomes "Play {0} games".
    UnlockTextFormat = engine::ReplaceAll(row->UnlockTextFormat, "[x]", "{0}");
    Type = static_cast<UnlockConditionType>(row->Type);
    UseExistingValue = row->UseExistingValue;
    RequiredValue = row->RequiredValue;
    LocalizationKey = row->LocalizationKey;
    SkinQuestType = static_cast<skins::SkinQuestType>(row->SkinQuestType);
}

std::shared_ptr<app::IClonable> UnlockCondition::Clone() const {
    return std::make_shared<UnlockCondition>();
}

float UnlockCondition::Progress() const {
    // A goal of 0 counts as met, which also avoids a division by zero. The result is not capped:
    // 15 of 10 gives 1.5.
    return RequiredValue == 0 ? 1 : static_cast<float>(CurrentValue) / static_cast<float>(RequiredValue);
}

void UnlockCondition::Load(const std::optional<player::UnlockConditionUserInfo>& saveData) {
    CurrentValue = 0;
    HasUnlockedBefore = false;
    if (!saveData) return;
    // A goal that was raised after it was met still shows as full.
    CurrentValue = saveData->HasUnlockedBefore ? RequiredValue : saveData->CurrentValue;
    // A goal that was lowered can be met by the saved value alone: 12 saved against a goal of 10
    // sets the flag here, without a completion event.
    HasUnlockedBefore = saveData->HasUnlockedBefore || Completed();
}

std::optional<player::UnlockConditionUserInfo> UnlockCondition::GetUserInfo() const {
    if (UseExistingValue) return std::nullopt;
    return player::UnlockConditionUserInfo{ID, CurrentValue, HasUnlockedBefore};
}

void UnlockCondition::AddCurrentValue(int value) {
    // A sum beyond the range of int stays at the limit, where a plain addition would overflow.
    UpdateCurrentValue(engine::SaturatingAdd(CurrentValue, value));
}

void UnlockCondition::UpdateCurrentValue(int value) {
    CurrentValue = value;
    UnlockConditionUpdated.Invoke(*this);
}

void UnlockCondition::OnCompletion() {
    HasUnlockedBefore = true;
    UnlockConditionCompleted.Invoke(*this);
}

void UnlockCondition::TryToResetProgressForQuest() {
    // The value decides here and not HasUnlockedBefore, and listeners are not told of the reset.
    if (SkinQuestType != SkinQuestType::NotAQuest && CurrentValue < RequiredValue) CurrentValue = 0;
}

}  // namespace skins
