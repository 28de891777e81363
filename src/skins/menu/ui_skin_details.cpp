/*
 * Fills the details panel from one skin item, with the unlocked and equipped states handed in by
 * the caller. Setup writes the name and bio, then leaves portrait, progress and description to a
 * step each. For an equipped skin the progress can give way to a play button, whose press starts a
 * normal match.
 */
#include "skins/menu/ui_skin_details.h"

#include "app/config/shared_app_config.h"
#include "engine/base/strings.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boosts/boost_type_controller.h"
#include "game/match/core_game_controller.h"
#include "skins/catalogue/skin_controller.h"
#include "ui/localization/localization_manager.h"

namespace skins {
namespace {

constexpr int ThankYouSkinID = 9999;
/// Any progress at all fills this much of the bar, so that it can be seen.
constexpr float LeastVisibleFill = 0.1f;

bool HasCondition(const ISkinItem& item) {
    return item.UnlockConditionId() != 0;
}

std::string GetLocalizedSkinName(const ISkinItem& item) {
    return ui::LocalizedSkinName(item.SkinID(), item.SkinName());
}

// Limited quests share one text, while other skins get a key built from their condition's type.
// The result is still a format: SetupDescription puts the goal into it.
std::string GetLocalizedUnlockCondition(const ISkinItem& item) {
    const std::string key = item.IsLimitedQuestSkin() ? "LimitedQuestRequirementText"
                                                      : "UnlockCondition" + item.UnlockConditionTypeTextFormat();
    return ui::LocalizationManager::Instance().GetLocalizedCountText(key, item.ProgressRequiredValue(),
                                                                     item.UnlockConditionTextFormat());
}

std::string GetLocalizedThankYouText() {
    return ui::LocalizationManager::Instance().GetLocalizedText("WrigglehallThankText",
                                                                "Thank you for playing Wrigglehall!");
}

}  // namespace

void UISkinDetails::Setup(const ISkinItem& item, bool isUnlocked, bool isEquipped) {
    Title->text = GetLocalizedSkinName(item);
    Title->color = item.NameColor();
    Description->text = item.Bio();
    SetupPortrait(item);
    SetupProgress(item, isUnlocked, isEquipped);
    SetupDescription(item);
    if (UnlockText) UnlockText->SetActive(isUnlocked);
}

void UISkinDetails::SetupPortrait(const ISkinItem& item) {
    const SkinPtr skin = SkinController::Current->GetSkin(item.SkinID());
    // A skin that the catalogue does not know hides the portrait, but its backdrop is still set.
    Portrait->SetEnabled(skin != nullptr);
    if (skin) Portrait->SetSprite(skin->Head().Sprite);
    // `at` throws for a biome without an entry, so BiomePictures must cover each biome value in
    // use.
    Backdrop->SetSprite(BiomePictures.at(static_cast<std::size_t>(item.SkinBiomeType())));
}

void UISkinDetails::SetupProgress(const ISkinItem& item, bool isUnlocked, bool isEquipped) {
    const bool offersPlay = isEquipped && app::SharedAppConfig::IsGameUIFeatureOn(
                                              app::GameUIEnableFeatureConstants::PlayButtonOnSkinMenuEnabled);
    PlayButton->SetActive(offersPlay);
    // The play button and the progress are never shown together.
    const bool showsProgress = !offersPlay && HasCondition(item) && !item.IsPremiumEventSkin();
    ProgressText->Owner().SetActive(showsProgress);
    ProgressBarContainer->SetActive(showsProgress);
    // The old text and fill stay as they were, out of sight in the inactive objects.
    if (!showsProgress) return;

    const int required = item.ProgressRequiredValue();
    // The count is capped at the goal and is full once unlocked: 12 of 10 reads 10/10, and so does
    // 3 of 10 for an unlocked skin.
    ProgressText->text =
        fmt::format("{}/{}", isUnlocked ? required : std::min(item.ProgressCurrentValue(), required), required);
    const float progress = isUnlocked ? 1 : item.ProgressPercentage();
    // A progress of 0.03 fills 0.1 of the bar, but exactly 0 leaves it empty.
    ProgressBarImage->SetFillAmount(progress > 0 ? std::max(progress, LeastVisibleFill) : 0);
}

void UISkinDetails::SetupDescription(const ISkinItem& item) {
    const bool isThankYou = item.SkinID() == ThankYouSkinID;
    UnlockConditionText->Owner().SetActive(HasCondition(item) && !item.IsPremiumEventSkin());
    ProgressBar->SetActive(!item.IsLimitedQuestSkin() && !isThankYou);
    const std::string goal = fmt::format("<color=white><b>{}</b></color>", item.ProgressRequiredValue());
    UnlockConditionText->text =
        isThankYou ? GetLocalizedThankYouText() : engine::Format(GetLocalizedUnlockCondition(item), goal);
}

// The boosts go off before StartGame, so that the match begins with that already set. Without a
// boost controller it starts all the same.
void UISkinDetails::OnPlayButtonPressed() {
    if (auto* boosts = game::BoostTypeHelper::GetPlayerBoostTypeController()) {
        boosts->SetEnabledBoostType(game::BoostType::AllBoosts, false);
    }
    game::CoreGameController::current->StartGame(game::GameType::Normal);
}

}  // namespace skins
