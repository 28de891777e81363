/*
 * Fills the panel for one skin of an event's ladder. Setup is the way in: it decides whether an
 * earlier skin has to be won first, shows or hides the parts to match, and then paints the title
 * and, for a locked skin, the condition and the progress. The skin's rung in the ladder picks its
 * colours, and a rung without colours of its own falls back to white. Without a given or running
 * event only the visible parts and the name are set.
 */
#include "ui/menus/live_events/live_event_skin_details_ui.h"

#include <limits>

#include "app/config/shared_app_config.h"
#include "core/text/color_helper.h"
#include "engine/base/strings.h"
#include "engine/text/markup.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "leaderboards/event_leaderboard_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_item.h"
#include "ui/localization/localization_manager.h"

namespace ui {
namespace {

using liveevents::SnakeLiveEvent;
using liveevents::SnakeLiveEventUI;

constexpr const char* White = "#FFFFFFFF";
// Slot 0 takes the colour and slot 1 the required value.
constexpr const char* RequiredValueFormat = "<color={0}>{1}</color>";
/// Any progress at all shows at least this much of the bar.
constexpr float SmallestVisibleFill = 0.1f;

/// The value of the rung, from 0 to 3, among four of the event's colours; white for any other.
std::string ByRung(int index, std::string a, std::string b, std::string c, std::string d) {
    switch (index) {
        case 0: return a;
        case 1: return b;
        case 2: return c;
        case 3: return d;
        default: return White;
    }
}

}  // namespace

// True when the player is working on another skin and progress counts for one skin at a time. In a
// ladder of 11, 12 and 13 with 11 as the target, 13 has to wait for 12, while 11 itself has no
// prerequisite.
bool LiveEventSkinDetailsUI::HasPrerequisiteSkinRequirement(const SnakeLiveEvent* liveEvent,
                                                            const skins::ISkinItem& item, int prerequisiteSkinId) {
    if (!liveEvent || prerequisiteSkinId < 0) return false;
    const skins::SkinPtr target = liveEvent->ActiveSkin();
    return target && target->ID != item.SkinID() && !app::SharedAppConfig::Tuning().SimultaneousEventProgressEnabled;
}

// Gives the position in the ladder. The boss takes the rung after the last one, so index 3 after
// three skins, but only while the event leaderboard's UI is on. An unknown skin gives -1, which
// ByRung turns into white.
int LiveEventSkinDetailsUI::EventSkinIndex(const SnakeLiveEvent* liveEvent, int skinID) {
    if (!liveEvent) return -1;
    const auto found = std::ranges::find(liveEvent->SkinIDs, skinID);
    if (found != liveEvent->SkinIDs.end()) return static_cast<int>(found - liveEvent->SkinIDs.begin());
    const bool bossHasARung = leaderboards::EventLeaderboardManager::ShouldEnableEventLeaderboardUI();
    return bossHasARung && skinID == liveEvent->BossSkinID ? static_cast<int>(liveEvent->SkinIDs.size()) : -1;
}

Color LiveEventSkinDetailsUI::SkinTitleStartGradientColor(const SnakeLiveEvent* liveEvent, int skinIndex) {
    if (!liveEvent) return Color::White;
    const SnakeLiveEventUI& look = liveEvent->UI;
    return core::ColorHelper::HexStringToColor(ByRung(
        skinIndex, look.LiveEventInfoSkinTitleStartGradientColor1(), look.LiveEventInfoSkinTitleStartGradientColor2(),
        look.LiveEventInfoSkinTitleStartGradientColor3(), look.LiveEventInfoSkinTitleStartGradientColor4()));
}

Color LiveEventSkinDetailsUI::SkinTitleEndGradientColor(const SnakeLiveEvent* liveEvent, int skinIndex) {
    if (!liveEvent) return Color::White;
    const SnakeLiveEventUI& look = liveEvent->UI;
    return core::ColorHelper::HexStringToColor(ByRung(
        skinIndex, look.LiveEventInfoSkinTitleEndGradientColor1(), look.LiveEventInfoSkinTitleEndGradientColor2(),
        look.LiveEventInfoSkinTitleEndGradientColor3(), look.LiveEventInfoSkinTitleEndGradientColor4()));
}

Color LiveEventSkinDetailsUI::UnlockDescriptionTextColor(const SnakeLiveEvent* liveEvent, bool hasPrerequisite,
                                                         int activeSkinIndex) {
    if (!liveEvent) return Color::White;
    const SnakeLiveEventUI& look = liveEvent->UI;
    // A skin that waits for another one uses the popup's general text colour instead of that of
    // its rung.
    if (hasPrerequisite) return core::ColorHelper::HexStringToColor(look.LiveEventPopupTextColor());
    return core::ColorHelper::HexStringToColor(ByRung(
        activeSkinIndex, look.LiveEventSkinUnlockDescriptionColor1(), look.LiveEventSkinUnlockDescriptionColor2(),
        look.LiveEventSkinUnlockDescriptionColor3(), look.LiveEventSkinUnlockDescriptionColor4()));
}

// Stays a string because SetupDescription writes it into the text's markup; SetupProgress turns it
// into a colour where it needs one.
std::string LiveEventSkinDetailsUI::UnlockValueTextColor(const SnakeLiveEvent* liveEvent, int activeSkinIndex) {
    if (!liveEvent) return White;
    const SnakeLiveEventUI& look = liveEvent->UI;
    return ByRung(activeSkinIndex, look.LiveEventSkinUnlockValueTextColor1(), look.LiveEventSkinUnlockValueTextColor2(),
                  look.LiveEventSkinUnlockValueTextColor3(), look.LiveEventSkinUnlockValueTextColor4());
}

std::string LiveEventSkinDetailsUI::NewProgressText(const skins::ISkinItem& item, bool requiredValueEnabled) {
    // At 3 of 10 this gives 3/10, or just 3 without the required value.
    return requiredValueEnabled ? engine::Format("{0}/{1}", item.ProgressCurrentValue(), item.ProgressRequiredValue())
                                : engine::Format("{0}", item.ProgressCurrentValue());
}

void LiveEventSkinDetailsUI::Setup(const SnakeLiveEvent* liveEvent, const std::shared_ptr<const skins::ISkinItem>& item,
                                   bool isUnlocked, int prerequisiteSkinId) {
    // Without a skin the panel keeps what it showed.
    if (!item) return;
    if (!liveEvent) liveEvent = liveevents::LiveEventManager::RunningEvent();
    const bool hasPrerequisite = HasPrerequisiteSkinRequirement(liveEvent, *item, prerequisiteSkinId);
    // Done before the title is checked, so the right parts show even on a panel without one.
    ShowParts(isUnlocked, hasPrerequisite);

    // The rest of the setup depends on a title: PaintTitle uses it without a check of its own.
    if (!Title) return;
    // Escaped so that characters in a name are shown and not read as markup.
    Title->text = engine::EscapeMarkup(LocalizedSkinName(item->SkinID()));
    if (!liveEvent) return;
    const int index = EventSkinIndex(liveEvent, item->SkinID());
    PaintTitle(*liveEvent, index, isUnlocked);
    PaintUnlockText(liveEvent->UI);
    // The description and the progress of a won skin are hidden, so there is nothing more to fill
    // in.
    if (isUnlocked) return;

    const std::string valueColor = UnlockValueTextColor(liveEvent, index);
    // The sentence either names the skin to win first or is looked up by the kind of condition,
    // with the required value as its count. SetupDescription formats it once more, and a slot left
    // in it then takes the coloured value.
    const std::string condition =
        hasPrerequisite ? Localized("UnlockConditionUnlockEventSkinFirst",
                                    engine::EscapeMarkup(LocalizedSkinName(prerequisiteSkinId)))
                        : LocalizationManager::Instance().GetLocalizedCountText(
                              "UnlockCondition" + item->UnlockConditionTypeTextFormat(), item->ProgressRequiredValue());
    SetupDescription(*liveEvent, *item, condition, hasPrerequisite, index);
    SetupProgress(*item, valueColor);
}

// A locked skin always shows its description, but its progress only when no other skin has to be
// won first. A won skin shows the Unlock object instead.
void LiveEventSkinDetailsUI::ShowParts(bool isUnlocked, bool hasPrerequisite) {
    const bool isLocked = !isUnlocked;
    if (ProgressText) ProgressText->Owner().SetActive(!hasPrerequisite && isLocked);
    if (ProgressBarContainer) ProgressBarContainer->SetActive(!hasPrerequisite && isLocked);
    if (Description) {
        Description->Owner().SetActive(isLocked);
        // The description's parent is switched along with it, unless that is the panel itself,
        // which would otherwise turn itself off for a won skin.
        if (engine::SceneObject* parent = Description->Owner().Parent(); parent && parent != &Owner()) {
            parent->SetActive(isLocked);
        }
    }
    if (Unlock) Unlock->SetActive(isUnlocked);
}

void LiveEventSkinDetailsUI::PaintTitle(const SnakeLiveEvent& liveEvent, int skinIndex, bool isUnlocked) {
    const SnakeLiveEventUI& look = liveEvent.UI;
    Title->color = core::ColorHelper::HexStringToColor(look.LiveEventInfoSkinTitle());
    Title->shadowColor = core::ColorHelper::HexStringToColor(look.LiveEventInfoSkinTitleShadowStartGradientColor());
    Title->outlineColor = core::ColorHelper::HexStringToColor(look.LiveEventInfoSkinTitleShadowEndGradientColor());
    Title->gradient.colors = {SkinTitleStartGradientColor(&liveEvent, skinIndex),
                              SkinTitleEndGradientColor(&liveEvent, skinIndex)};
    // A won skin's title has its own size and position, as the parts below it are hidden.
    Title->Transform().SetSizeDelta(isUnlocked ? SkinTitleSizeUnlocked : SkinTitleSizeDefault);
    if (SkinTitleObject)
        SkinTitleObject->SetLocalPosition(Vec3(isUnlocked ? SkinTitlePosUnlocked : SkinTitlePosDefault, 0));
}

void LiveEventSkinDetailsUI::PaintUnlockText(const SnakeLiveEventUI& look) {
    if (!UnlockText) return;
    UnlockText->color = core::ColorHelper::HexStringToColor(look.LiveEventInfoPopupUnlockTextColor());
    UnlockText->shadowColor = core::ColorHelper::HexStringToColor(look.LiveEventInfoPopupUnlockTextShadowColor());
}

void LiveEventSkinDetailsUI::SetupDescription(const SnakeLiveEvent& liveEvent, const skins::ISkinItem& item,
                                              const std::string& condition, bool hasPrerequisite, int skinIndex) {
    if (!Description) return;
    Description->color = UnlockDescriptionTextColor(&liveEvent, hasPrerequisite, skinIndex);
    const std::string valueColor = UnlockValueTextColor(&liveEvent, skinIndex);
    // The inner call wraps the required value in its colour; the outer one puts the result into
    // the sentence.
    Description->text =
        engine::Format(condition, engine::Format(RequiredValueFormat, valueColor, item.ProgressRequiredValue()));
    Description->shadowColor =
        core::ColorHelper::HexStringToColor(liveEvent.UI.LiveEventSkinUnlockDescriptionTextShadowColor());
}

void LiveEventSkinDetailsUI::SetupProgress(const skins::ISkinItem& item, const std::string& valueColor) {
    if (ProgressText) {
        ProgressText->text = NewProgressText(item, shouldShowProgressRequiredValue);
        // Otherwise the text keeps the colour it already has.
        if (shouldUseUnlockValueColorForProgressText)
            ProgressText->color = core::ColorHelper::HexStringToColor(valueColor);
    }
    if (ProgressBar) {
        float fill = item.ProgressPercentage();
        // The limit is the smallest normal positive float, so this tests for progress above zero.
        // A share of 0.03 is drawn as 0.1, 0.4 stays as it is, and 0 leaves the bar empty.
        if (fill > std::numeric_limits<float>::min() && fill < SmallestVisibleFill) fill = SmallestVisibleFill;
        ProgressBar->SetFillAmount(fill);
    }
}

}  // namespace ui
