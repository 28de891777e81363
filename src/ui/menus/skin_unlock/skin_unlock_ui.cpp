/*
 * Fills a popup with the skins unlocked this session each time it is enabled, and empties that
 * list as the popup closes. OnEnable collects the skins, builds their tiles and writes the header
 * in that order, because each step reads what the one before it left. SkinToWear chooses a single
 * skin, and the order of the row, the equip label and the equip button all follow that choice. The
 * button handlers leave through CloseTo, which waits for the hide animation to call back before it
 * clears the list and changes the game state.
 */
#include "ui/menus/skin_unlock/skin_unlock_ui.h"

#include <algorithm>

#include "analytics/log_manager.h"
#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "app/device/device_info.h"
#include "engine/base/strings.h"
#include "engine/scene/templates.h"
#include "engine/text/markup.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/scrolling/scroll_view.h"
#include "game/match/core_game_controller.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/menu/skin_menu_content.h"
#include "skins/menu/ui_skin_item.h"
#include "ui/localization/localization_manager.h"
#include "ui/localization/localization_text_component.h"
#include "ui/menus/menu_support.h"
#include "ui/menus/preview/player_model.h"
#include "ui/shell/popups/popup_transition_animation.h"
#include "ui/sound_manager.h"

namespace ui {

using app::SharedAppConfig;
using game::gameState;
using skins::SkinController;

namespace {

bool ShouldSwapButtons() {
    return SharedAppConfig::IsGameUIFeatureOn(app::GameUIEnableFeatureConstants::SkinUnlockButtonSwap);
}

bool UseNewSkinUnlockPopup() {
    return SharedAppConfig::Tuning().NewSkinUnlockPopupEnabled;
}

// Both sizes keep y at 1.125 times x, so the tile has the same proportions either way: 1.75 *
// 1.125 = 1.96875 and 2 * 1.125 = 2.25.
Vec3 SkinItemObjectScale() {
    return UseNewSkinUnlockPopup() ? Vec3(1.75f, 1.96875f, 1) : Vec3(2, 2.25f, 1);
}

/// This colour alone may come without its hash sign.
Color TitleColor() {
    const std::string& text = SharedAppConfig::Tuning().SkinUnlockTitleColor;
    // Text that parses neither as it stands nor with a hash in front gives white. The inner parse
    // runs even when the outer one succeeds, since value_or takes an argument that is already
    // evaluated.
    return Color::FromHtml(text).value_or(Color::FromHtml("#" + text).value_or(Color::White));
}

}  // namespace

void SkinUnlockUI::Awake() {
    const auto transition =
        app::RamHelper::IsLowEndDevice() ? engine::Transition::ColorTint : engine::Transition::Animation;
    for (engine::Button* button : {okButton, okButton2, _equipButton}) button->transition = transition;
}

void SkinUnlockUI::Show() {
    if (const auto& log = analytics::LogManager::SharedInstance)
        log->LogUIShowEvent(analytics::UISource::SkinUnlockPopup);
    Owner().SetActive(true);
    // Comes after activation because OnEnable is what fills the row.
    ScrollRect->SetNormalizedPosition(engine::AxisX, 0);
}

void SkinUnlockUI::OnEnable() {
    // The flag is static and outlives a showing, so a choice made last time has to be dropped
    // here.
    DidPressUseSkinButton = false;
    // One switch is read in opposite senses, so one OK button shows while the other is hidden.
    SetShown(okButton, !ShouldSwapButtons());
    SetShown(okButton2, ShouldSwapButtons());
    CollectSkins();
    CreateTiles();
    ShowHeader();
    app::BackButtonService::TryToRegisterAction(this, false);
}

void SkinUnlockUI::OnDisable() {
    app::BackButtonService::TryToUnregisterAction(this);
    // Sent from here and not from the buttons, so the popup is also reported as dismissed when
    // something else disables it.
    app::GlobalObserver::NotifyObservers(OnPopupDismissedEvent(this, true));
}

void SkinUnlockUI::CollectSkins() {
    currentSessionUnlockedSkins.clear();
    for (const int id : SkinController::Current->currentSessionUnlockedSkinIds) {
        const skins::SkinPtr skin = SkinController::Current->GetSkin(id);
        // An id without a skin is skipped and a repeated one is kept once: if 4, 4, 9 come in and
        // 9 is unknown, only skin 4 is left.
        if (skin && std::ranges::count(currentSessionUnlockedSkins, skin) == 0)
            currentSessionUnlockedSkins.push_back(skin);
    }
    // The skin that "Wear" puts on leads the row, so that the player sees the one it names.
    if (const skins::SkinPtr worn = SkinToWear()) {
        // The partition is stable, so the others keep their order: A, B, C with C worn becomes C,
        // A, B. SkinToWear gives the same answer afterwards, because its fallback is the front.
        std::ranges::stable_partition(currentSessionUnlockedSkins,
                                      [&](const skins::SkinPtr& skin) { return skin == worn; });
    }
}

// One skin goes on the stage at large with the scroll view hidden. Several go in the row, and an
// empty list shows the row without tiles. Old tiles go first, or a second showing would add to
// them.
void SkinUnlockUI::CreateTiles() {
    DestroyTiles();
    const bool isSingle = currentSessionUnlockedSkins.size() == 1;
    SetShown(ScrollRect, !isSingle);
    for (const skins::SkinPtr& skin : currentSessionUnlockedSkins) {
        skins::UISkinItem& tile = isSingle ? engine::Instantiate(*_singleSkinTemplate, _singleSkinStage.Get())
                                           : engine::Instantiate(*SkinItemTemplate, ContentPanel.Get());
        // Stored before the texts are set, because SetSingleSkinTexts takes the tile from the back
        // of this list.
        instantiatedSkins.emplace_back(&tile);
        tile.Setup(skin, false, 1, false, true);
        if (!isSingle) {
            if (engine::SceneObject* name = tile.Owner().FindChild("Name")) {
                // Escaped so that characters in a name are not read as markup.
                name->GetComponent<engine::Text>()->text = engine::EscapeMarkup(skin->LocalizedName());
            }
            continue;
        }
        tile.Owner().SetLocalRotation(engine::Rotation::FromDegrees(90));
        tile.Owner().SetLocalScale(SkinItemObjectScale());
        SetSingleSkinTexts(*skin);
    }
    engine::Layout::Flush();
}

void SkinUnlockUI::ShowHeader() {
    const bool isPlural = SkinController::Current->currentSessionUnlockedSkinIds.size() > 1;
    headerText->color = TitleColor();
    headerText->text = Localized(isPlural ? "NewSkinsUnlockedText" : "NewSkinUnlockedText");
    // The story needs one skin, a tile for it and the new popup switched on. The tile is checked
    // because an id without a skin leaves none. SetSingleSkinTexts fills these texts in either
    // case, so this decides only whether they are seen.
    const bool tellsStory = !isPlural && !instantiatedSkins.empty() && UseNewSkinUnlockPopup();
    for (engine::Text* text : {_skinNameText, SkinUnlockConditionText, SkinUnlockNarrativeLine})
        SetShown(text, tellsStory);
    ShowEquipLabel(isPlural);
}

void SkinUnlockUI::ShowEquipLabel(bool isPlural) {
    engine::SceneObject* labelObject = _equipButton->Owner().FindChild("Label");
    auto* label = labelObject ? labelObject->GetComponent<LocalizationTextComponent>() : nullptr;
    if (!label) return;
    const skins::SkinPtr worn = isPlural ? SkinToWear() : nullptr;
    // Goes back to the label's own text, so that a skin named in an earlier showing does not stay
    // on the button.
    if (!worn) return label->UpdateLocalizedText();
    label->SetTextManually(Localized("EquipNamedSkinText", engine::EscapeMarkup(worn->LocalizedName())));
}

skins::SkinPtr SkinUnlockUI::SkinToWear() const {
    if (currentSessionUnlockedSkins.empty()) return nullptr;
    // The skin menu brings a skin into view, which may be new from before; one of these is put on all the same.
    const skins::SkinPtr focus = skins::SkinMenuContent::GetFocusSkin();
    // There may be no focus skin, in which case nothing matches and the first new skin is taken.
    // With new skins 3 and 8, a focus on 8 gives 8, while a focus on 5 gives 3.
    const auto isFocus = [&](const skins::SkinPtr& skin) { return focus && skin->ID == focus->ID; };
    const auto shown = std::ranges::find_if(currentSessionUnlockedSkins, isFocus);
    return shown != currentSessionUnlockedSkins.end() ? *shown : currentSessionUnlockedSkins.front();
}

void SkinUnlockUI::SetSingleSkinTexts(const skins::Skin& skin) {
    _skinNameText->text = skin.LocalizedName();
    SkinUnlockConditionText->text = engine::Format(UnlockConditionFormat(skin), skin.ProgressRequiredValue());
    SkinUnlockNarrativeLine->text = skin.Intro();
    instantiatedSkins.back()->Model->StartWiggleAnimation();
}

void SkinUnlockUI::OnOKButtonPressed() {
    PlayButtonTap();
    CloseTo(gameState::onEndMenu);
}

void SkinUnlockUI::OnEquipButtonPressed() {
    PlayButtonTap();
    // The skin menu puts on the skin that it brings into view; any other of the new ones is put on here.
    const skins::SkinPtr worn = SkinToWear();
    const skins::SkinPtr focus = worn ? skins::SkinMenuContent::GetFocusSkin() : nullptr;
    // With 3 to wear and the menu focused on 5, skin 3 is equipped here. The false passed on keeps
    // the flag down, so the menu is not told to put on 5 over it.
    if (worn && (!focus || focus->ID != worn->ID)) {
        SkinController::Current->EquipSkin(worn->ID);
        return CloseTo(gameState::onSkinMenu, false);
    }
    CloseTo(gameState::onSkinMenu);
}

// The back button ends here too. Unlike the OK button, this plays no tap sound.
void SkinUnlockUI::OnCloseButtonPressed() {
    CloseTo(gameState::onEndMenu);
}

void SkinUnlockUI::CloseTo(gameState state, bool menuPutsOn) {
    transitionAnimation->HidePopup([this, state, menuPutsOn] {
        // The skin menu reads the list as it opens.
        DidPressUseSkinButton = state == gameState::onSkinMenu && menuPutsOn;
        if (!DidPressUseSkinButton) ClearUnlockedSkins();
        game::CoreGameController::current->SetState(state);
        if (state == gameState::onSkinMenu) ClearUnlockedSkins();
    });
}

void SkinUnlockUI::DestroyTiles() {
    for (skins::UISkinItem* tile : instantiatedSkins) {
        // Hidden first, so the tile is out of sight even if its destruction takes effect later.
        tile->Owner().SetActive(false);
        engine::Destroy(&tile->Owner());
    }
    instantiatedSkins.clear();
}

void SkinUnlockUI::ClearUnlockedSkins() {
    DestroyTiles();
    SkinController::Current->currentSessionUnlockedSkinIds.clear();
    currentSessionUnlockedSkins.clear();
}

}  // namespace ui
