/*
 * Joins a configuration row with its art and its unlock condition. UpdateData copies the row, and
 * Load then binds the condition by id, gives it its progress and attaches the skin's listeners.
 * Condition changes come back through those listeners and go on to the catalogue's callbacks. Art
 * is looked up on first use and then kept. The condition is shared with the controller, so
 * listeners must be detached before the skin lets go of it or dies.
 */
#include "skins/catalogue/skin.h"

#include "app/config/shared_app_config.h"
#include "app/config/skin_rows.h"
#include "core/text/color_helper.h"
#include "engine/storage/preferences.h"
#include "skins/challenge/daily_skin_challenge_manager.h"
#include "skins/packs/skin_pack_manager.h"
#include "skins/unlocks/unlock_condition_controller.h"
#include "skins/unlocks/unlock_condition_tracker.h"
#include "ui/localization/localization_manager.h"

namespace skins {
namespace {

using player::SkinUserInfo;
using player::UnlockConditionUserInfo;

// Builds the localization key from stem and id: "SnakeIntro" and 12 give "SnakeIntro12Text".
std::string SkinText(std::string_view stem, int id) {
    return ui::Localized(fmt::format("{}{}Text", stem, id));
}

UnlockConditionPtr FindCondition(int id) {
    const auto& conditions = UnlockConditionController::Current;
    return conditions ? conditions->GetUnlockCondition(id) : nullptr;
}

/// `saved`, unless the condition takes its progress from the statistics.
std::optional<UnlockConditionUserInfo> ProgressToLoad(const UnlockCondition& condition,
                                                      std::optional<UnlockConditionUserInfo> saved) {
    // With UseExistingValue set, the saved progress is ignored and the current statistic takes its
    // place.
    if (!condition.UseExistingValue) return saved;
    return UnlockConditionUserInfo{condition.ID, UnlockConditionTracker::GetCurrentValue(condition.Type)};
}

}  // namespace

Skin::Skin(const ScriptableSkinAsset* fallback) : _assetFallback(SkinAsset::From(fallback)) {}

Skin::~Skin() {
    // The condition may outlive this skin and its listeners point to `this`, so they have to go
    // first.
    UnRegisterDelegate();
}

void Skin::UpdateData(const app::IDatabaseEntry& newData) {
    const auto* row = dynamic_cast<const app::SkinConfig*>(&newData);
    // A row of another type leaves the skin unchanged. Copying a new UnlockConditionID does not
    // rebind: the old condition stays bound until a Load, and IsBindingCurrent shows the
    // difference.
    if (!row) return;
    ID = row->ID;
    Name = row->Name;
    UnlockConditionID = row->UnlockConditionID;
    OrderInUI = row->OrderInUI;
    SkinType = static_cast<skins::SkinType>(row->Type);
    Enabled = row->Enabled;
    SkinPackID = row->SkinPackID;
    CategoryID = row->CategoryID;
    AssetName = row->AssetName;
    NameHexColor = row->NameHexColor;
    LiveEventID = row->LiveEventID;
    BiomeType = row->BiomeType;
}

std::shared_ptr<app::IClonable> Skin::Clone() const {
    return std::make_shared<Skin>();
}

const SkinAsset* Skin::Asset() const {
    if (_asset) return _asset.get();
    // The pack comes first, then the fallback, then the daily challenge. A miss is not remembered,
    // so a later call tries again; a hit, the fallback included, is kept and ends the search for
    // good.
    if (SkinPackManager::Instance) _asset = SkinPackManager::Instance->GetSkinAsset(SkinPackID, *this);
    if (!_asset) _asset = _assetFallback;
    if (!_asset && SkinType == SkinType::DailyChallenge && DailySkinChallengeManager::Current) {
        _asset = DailySkinChallengeManager::Current->GetDailyChallengeSkinAsset(ID);
    }
    return _asset.get();
}

const SkinAsset& Skin::Art() const {
    // Asset() fills _asset, which is what makes the dereference below valid.
    if (!Asset()) throw std::logic_error(fmt::format("skin {} has no art", ID));
    return *_asset;
}

bool Skin::IsNeckEnabled() {
    return app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::NeckBodyPartEnabled);
}

const engine::SpritePtr& Skin::SpriteForSnakePart(int partIndex, int snakeLength) const {
    const SkinAsset& art = Art();
    // The order settles short snakes: at length 1 the only part is the head, and at length 2 part
    // 1 prefers the neck to the tail.
    if (partIndex == 0) return art.Head.Sprite;
    if (partIndex == 1 && art.Neck.Sprite && IsNeckEnabled()) return art.Neck.Sprite;
    if (partIndex == snakeLength - 1 && art.Tail.Sprite) return art.Tail.Sprite;
    // Body sprites repeat by part index and must not be empty. With three of them, length 6 and no
    // neck, parts 1 to 4 use Body[1], Body[2], Body[0] and Body[1].
    return art.Body[partIndex % art.Body.size()].Sprite;
}

std::string Skin::LocalizedName() const {
    const std::string name = ui::LocalizedSkinName(ID);
    return name.empty() ? Name : name;
}

std::string Skin::Intro() const {
    return SkinText("SnakeIntro", ID);
}

std::string Skin::Bio() const {
    return SkinText("SnakeBio", ID);
}

Color Skin::NameColor() const {
    return core::ColorHelper::HexStringToColor(NameHexColor);
}

SkinBiomeType Skin::SkinBiomeType() const {
    const auto biome = static_cast<skins::SkinBiomeType>(BiomeType);
    // The row holds a plain int, so a number outside the enum's range falls back to NoCategory.
    return biome >= SkinBiomeType::NoCategory && biome <= SkinBiomeType::Cursed ? biome : SkinBiomeType::NoCategory;
}

std::string Skin::SkinUserCountKey() const {
    // Stored counts are found by this text, such as "Skin12_UseCountKey"; changing the format
    // would orphan them.
    return fmt::format("Skin{}_UseCountKey", ID);
}

int Skin::SkinUseCount() const {
    return engine::Preferences::GetInt(SkinUserCountKey());
}

void Skin::SetSkinUseCount(int count) {
    engine::Preferences::SetInt(SkinUserCountKey(), count);
    engine::Preferences::Save();
}

const UnlockCondition& Skin::Condition() const {
    // Stands in while nothing is bound, so the getters need no null checks. One constant object
    // serves all skins.
    static const skins::UnlockCondition unreachable = [] {
        skins::UnlockCondition condition;
        condition.Type = UnlockConditionType::Locked;
        condition.RequiredValue = 1;
        return condition;
    }();
    return _unlockCondition ? *_unlockCondition : unreachable;
}

bool Skin::IsLocked() const {
    // The Locked type wins even over a condition that reports itself completed.
    return Condition().Type == UnlockConditionType::Locked || !Condition().Completed();
}

void Skin::Load(const std::optional<SkinUserInfo>& saveData) {
    LoadUnlockCondition(saveData);
    // A disabled skin still has its condition and progress, but neither listens nor is tracked.
    if (!Enabled) return;
    RegisterDelegate();
    if (IsBasicOrTutorial()) RegisterSkinUnlockCondition();
}

bool Skin::Bind() {
    UnlockConditionPtr condition = FindCondition(UnlockConditionID);
    // Detaching works on the bound condition, so it must come before the pointer changes. Binding
    // the same condition again keeps its listeners.
    if (condition != _unlockCondition) UnRegisterDelegate();
    _unlockCondition = std::move(condition);
    if (!_unlockCondition) engine::LogWarning("Skin {} stays locked: there is no condition {}", ID, UnlockConditionID);
    return _unlockCondition != nullptr;
}

bool Skin::IsBindingCurrent() const {
    return _unlockCondition == FindCondition(UnlockConditionID);
}

void Skin::LoadUnlockCondition(const std::optional<SkinUserInfo>& saveData) {
    if (!Bind()) return;
    const auto saved = saveData ? std::optional(saveData->UnlockConditionUserInfo) : std::nullopt;
    _unlockCondition->Load(ProgressToLoad(*_unlockCondition, saved));
}

void Skin::LoadUnlockCondition(int unlockConditionID) {
    UnlockConditionID = unlockConditionID;
    // The newly bound condition is loaded with its own current record, so changing the binding
    // does not reset it.
    if (Bind()) _unlockCondition->Load(ProgressToLoad(*_unlockCondition, _unlockCondition->GetUserInfo()));
}

void Skin::RegisterSkinUnlockCondition() {
    if (!_unlockCondition) return;
    if (IsSkinExternallyUnlocked(*this)) return UnlockConditionController::ReportDone(*_unlockCondition, false);
    UnlockConditionController::Current->Register(_unlockCondition);
}

void Skin::UnRegisterSkinUnlockCondition() {
    if (!_unlockCondition || IsSkinExternallyUnlocked(*this)) return;
    UnlockConditionController::Current->UnRegister(_unlockCondition);
}

void Skin::RegisterSkinWithSpecificUnlockCondition(int unlockConditionId) {
    if (IsSkinExternallyUnlocked(*this)) return;
    // The old condition must leave the controller before the next line replaces it. Binding a
    // different one drops the listeners, hence RegisterDelegate at the end.
    UnRegisterSkinUnlockCondition();
    LoadUnlockCondition(unlockConditionId);
    RegisterSkinUnlockCondition();
    RegisterDelegate();
}

void Skin::RegisterDelegate() {
    if (!_unlockCondition) return;
    // Removing first keeps repeated calls from attaching the listeners twice.
    UnRegisterDelegate();
    _unlockCondition->UnlockConditionUpdated.Add(this, &Skin::OnConditionUpdated);
    _unlockCondition->UnlockConditionCompleted.Add(this, &Skin::OnConditionCompleted);
}

void Skin::UnRegisterDelegate() {
    if (!_unlockCondition) return;
    _unlockCondition->UnlockConditionUpdated.Remove(this, &Skin::OnConditionUpdated);
    _unlockCondition->UnlockConditionCompleted.Remove(this, &Skin::OnConditionCompleted);
}

void Skin::OnConditionUpdated(skins::UnlockCondition& condition) {
    if (&condition == _unlockCondition.get()) SkinUnlockConditionUpdated(*this);
}

void Skin::OnConditionCompleted(skins::UnlockCondition& condition) {
    SkinUnlockConditionCompleted(*this);
    // The callback above may have bound another condition. The comparison then fails, and the new
    // condition keeps its listeners.
    if (&condition == _unlockCondition.get()) UnRegisterDelegate();
}

void Skin::SetUnlockConditionWithValue(int value) {
    // This copy keeps the condition alive if a listener rebinds the skin during the update.
    const UnlockConditionPtr condition = _unlockCondition;
    if (!condition) return;
    condition->UpdateCurrentValue(value);
    if (condition->Completed()) condition->OnCompletion();
}

void Skin::CompleteUnlockConditionWithValue(int value) {
    // The sum stops at the limits of int instead of overflowing: a current 7 and a value of 5 set
    // 12. Without a bound condition nothing happens.
    SetUnlockConditionWithValue(engine::SaturatingAdd(UnlockConditionCurrentValue(), value));
}

void Skin::TryToResetProgressForQuest() {
    if (_unlockCondition) _unlockCondition->TryToResetProgressForQuest();
}

std::optional<SkinUserInfo> Skin::GetUserInfo() const {
    const auto progress = _unlockCondition ? _unlockCondition->GetUserInfo() : std::nullopt;
    if (!progress) return std::nullopt;
    return SkinUserInfo{ID, *progress};
}

}  // namespace skins
