#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/config/dynamic_database_helper.h"
#include "skins/catalogue/skin_asset.h"
#include "skins/catalogue/skin_item.h"
#include "skins/unlocks/unlock_condition.h"

namespace skins {

enum class SkinType { Basic, Event, Exclusive, PremiumEvent, Boss, LimitedRV, Tutorial, DailyChallenge };
DESCRIBE_ENUM(SkinType, Basic, Event, Exclusive, PremiumEvent, Boss, LimitedRV, Tutorial, DailyChallenge)

class Skin;
using SkinPtr = std::shared_ptr<Skin>;
using SkinList = std::vector<SkinPtr>;

/// The look of a snake: a row of the configuration, joined with its art from a pack and with the condition that unlocks
/// it. There is one object for each row; whoever keeps it beyond a call keeps a SkinPtr. While no condition is bound
/// it answers as one that can never be unlocked.
class Skin final : public app::IDatabaseEntry,
                   public app::IDatabaseUpdateable,
                   public app::IClonable,
                   public ISkinItem,
                   public std::enable_shared_from_this<Skin> {
public:
    int ID = 0;
    std::string Name;
    int UnlockConditionID = 0;
    int OrderInUI = 0;
    skins::SkinType SkinType = SkinType::Basic;
    bool Enabled = false;
    int SkinPackID = 0;
    int CategoryID = 0;
    std::string AssetName;
    std::string NameHexColor;
    int LiveEventID = 0;
    int BiomeType = 0;
    /// A preview picture, which only a live event gives.
    engine::SpritePtr SkinImage;

    // The catalogue sets these when it loads the skin.
    std::function<void(Skin&)> SkinUnlockConditionUpdated = [](Skin&) {};
    std::function<void(Skin&)> SkinUnlockConditionCompleted = [](Skin&) {};
    std::function<bool(const Skin&)> IsSkinExternallyUnlocked = [](const Skin&) { return false; };

    Skin() = default;
    /// A skin that wears `fallback` when no pack has its art.
    explicit Skin(const ScriptableSkinAsset* fallback);
    Skin(const Skin&) = delete;
    ~Skin() override;

    bool operator==(const Skin& other) const { return ID == other.ID; }

    int GetID() const override { return ID; }
    void UpdateData(const app::IDatabaseEntry& newData) override;
    /// A blank skin, for a new row to fill.
    std::shared_ptr<app::IClonable> Clone() const override;

    // Art. The parts throw for a skin that is not ready.
    /// Null until its pack has arrived.
    const SkinAsset* Asset() const;
    bool HasAsset() const { return Asset() != nullptr; }
    bool IsReady() const override { return HasAsset(); }
    const SkinPart& Head() const { return Art().Head; }
    const SkinPart& Neck() const { return Art().Neck; }
    const SkinPart& Tail() const { return Art().Tail; }
    const std::vector<SkinPart>& BodyList() const { return Art().Body; }
    static bool IsNeckEnabled();
    /// Segment 0 is the head.
    const engine::SpritePtr& SpriteForSnakePart(int partIndex, int snakeLength) const;

    // Description
    int SkinID() const override { return ID; }
    std::string SkinName() const override { return Name; }
    std::string LocalizedName() const;
    std::string Intro() const override;
    std::string Bio() const override;
    Color NameColor() const override;
    skins::SkinBiomeType SkinBiomeType() const override;
    bool IsEventSkin() const override { return SkinType == SkinType::Event; }
    bool IsPremiumEventSkin() const override { return SkinType == SkinType::PremiumEvent; }
    bool IsBossSkin() const override { return SkinType == SkinType::Boss; }
    /// Earned in ordinary matches, so its condition is always tracked.
    bool IsBasicOrTutorial() const { return SkinType == SkinType::Basic || SkinType == SkinType::Tutorial; }

    std::string SkinUserCountKey() const;
    int SkinUseCount() const override;
    void SetSkinUseCount(int count);

    // The condition
    /// Null while none is bound.
    const UnlockConditionPtr& UnlockCondition() const { return _unlockCondition; }
    int UnlockConditionId() const override { return Condition().ID; }
    const std::string& UnlockConditionName() const { return Condition().Name; }
    UnlockConditionType UnlockType() const { return Condition().Type; }
    int UnlockConditionRequiredValue() const { return Condition().RequiredValue; }
    int UnlockConditionCurrentValue() const { return Condition().CurrentValue; }
    std::string UnlockConditionTypeTextFormat() const override { return Condition().LocalizationKey; }
    std::string UnlockConditionTextFormat() const override { return Condition().UnlockTextFormat; }
    int ProgressCurrentValue() const override { return Condition().CurrentValue; }
    int ProgressRequiredValue() const override { return Condition().RequiredValue; }
    float ProgressPercentage() const override { return Condition().Progress(); }
    bool IsLocked() const override;
    bool IsASkinQuest() const { return Condition().SkinQuestType != SkinQuestType::NotAQuest; }
    bool IsALimitedSkinQuest() const { return Condition().SkinQuestType == SkinQuestType::LimitedQuest; }
    bool IsQuestSkin() const override { return IsASkinQuest(); }
    bool IsLimitedQuestSkin() const override { return IsALimitedSkinQuest(); }

    /// Binds the condition with the saved progress and, for a skin of ordinary matches, has it tracked.
    void Load(const std::optional<player::SkinUserInfo>& saveData);
    void LoadUnlockCondition(const std::optional<player::SkinUserInfo>& saveData);
    /// Binds another condition, which keeps the progress that it has.
    void LoadUnlockCondition(int unlockConditionID);
    /// Whether it is bound to the condition that the database now has for it.
    bool IsBindingCurrent() const;
    void RegisterSkinUnlockCondition();
    void UnRegisterSkinUnlockCondition();
    void RegisterSkinWithSpecificUnlockCondition(int unlockConditionId);

    // These two work whether or not the condition is tracked.
    void SetUnlockConditionWithValue(int value);
    /// Adds `value`.
    void CompleteUnlockConditionWithValue(int value);
    void TryToResetProgressForQuest();

    /// The record to save; none when the progress is read from the statistics.
    std::optional<player::SkinUserInfo> GetUserInfo() const;

private:
    const SkinAsset& Art() const;
    const skins::UnlockCondition& Condition() const;
    bool Bind();
    void RegisterDelegate();
    void UnRegisterDelegate();
    void OnConditionUpdated(skins::UnlockCondition& condition);
    void OnConditionCompleted(skins::UnlockCondition& condition);

    SkinAssetPtr _assetFallback;
    mutable SkinAssetPtr _asset;
    UnlockConditionPtr _unlockCondition;
};

}  // namespace skins
