#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/config/dynamic_database_helper.h"
#include "engine/base/event.h"
#include "player/profile/profile_records.h"
#include "skins/unlocks/unlock_condition_type.h"

namespace skins {

/// A goal from the configuration, with the player's progress towards it. Skins that name the same one unlock together.
class UnlockCondition final : public app::IDatabaseEntry, public app::IDatabaseUpdateable, public app::IClonable {
public:
    int ID = 0;
    std::string Name;
    std::string UnlockTextFormat;
    UnlockConditionType Type = UnlockConditionType::None;
    /// Once set, it stays complete whatever the value does.
    bool HasUnlockedBefore = false;
    /// The value comes from the player's statistics and is not saved.
    bool UseExistingValue = false;
    int RequiredValue = 0;
    std::string LocalizationKey;
    skins::SkinQuestType SkinQuestType = SkinQuestType::NotAQuest;
    int CurrentValue = 0;

    engine::Event<UnlockCondition&> UnlockConditionUpdated;
    engine::Event<UnlockCondition&> UnlockConditionCompleted;

    static bool IsRoamingPelletCondition(UnlockConditionType type);

    int GetID() const override { return ID; }
    /// Keeps the progress and the listeners.
    void UpdateData(const app::IDatabaseEntry& newData) override;
    /// A blank condition, for a new row to fill.
    std::shared_ptr<app::IClonable> Clone() const override;

    bool Completed() const { return HasUnlockedBefore || Progress() >= 1; }
    float Progress() const;

    /// Tells nobody.
    void Load(const std::optional<player::UnlockConditionUserInfo>& saveData);
    /// None when the value comes from the statistics.
    std::optional<player::UnlockConditionUserInfo> GetUserInfo() const;

    // These two announce the new value but do not look for completion.
    void AddCurrentValue(int value);
    void UpdateCurrentValue(int value);
    void OnCompletion();

    /// An unfinished quest starts over.
    void TryToResetProgressForQuest();
    void Reset() { CurrentValue = 0; }
};

using UnlockConditionPtr = std::shared_ptr<UnlockCondition>;

}  // namespace skins
