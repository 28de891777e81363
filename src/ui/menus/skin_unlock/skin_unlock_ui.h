#pragma once

#include <memory>
#include <vector>

#include "app/input/back_button_service.h"
#include "engine/scene/component.h"
#include "skins/catalogue/skin.h"
#include "ui/shell/popups/popup.h"

namespace engine {
class Button;
class ScrollView;
class Text;
}  // namespace engine
namespace game {
enum class gameState;
}
namespace skins {
class Skin;
class UISkinItem;
}  // namespace skins

namespace ui {

class PopupTransitionAnimation;

/// Presents the skins that were unlocked since it last showed: several in a row, or one at large with its story. It
/// leads to the main menu or to the skin menu.
class SkinUnlockUI : public engine::Component, public app::IBackButtonAction, public IPopup {
public:
    /// The skin menu equips the new skin when it finds this set, and clears it.
    static inline bool DidPressUseSkinButton = false;

    PopupType Type() const override { return PopupType::SkinUnlockPopup; }
    void Show() override;

    void OnOKButtonPressed();
    void OnEquipButtonPressed();
    void OnCloseButtonPressed();
    void OnBackButtonPressed() override { OnCloseButtonPressed(); }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void CollectSkins();
    void CreateTiles();
    void DestroyTiles();
    void ShowHeader();
    void ShowEquipLabel(bool isPlural);
    void SetSingleSkinTexts(const skins::Skin& skin);
    /// To the skin menu, which puts on the skin that it brings into view unless told otherwise.
    void CloseTo(game::gameState state, bool menuPutsOn = true);
    /// The new skin that "Wear" puts on.
    skins::SkinPtr SkinToWear() const;
    void ClearUnlockedSkins();

    Ref<engine::ScrollView> ScrollRect;
    Ref<engine::SceneObject> ContentPanel;
    /// Where a skin stands that has come alone.
    Ref<engine::SceneObject> _singleSkinStage;
    Ref<engine::Text> headerText;
    Ref<engine::Text> _skinNameText;
    Ref<engine::Text> SkinUnlockConditionText;
    Ref<engine::Text> SkinUnlockNarrativeLine;
    Ref<skins::UISkinItem> SkinItemTemplate;
    /// Drawn to be turned on its side.
    Ref<skins::UISkinItem> _singleSkinTemplate;
    Ref<PopupTransitionAnimation> transitionAnimation;
    Ref<engine::Button> okButton;
    Ref<engine::Button> okButton2;
    Ref<engine::Button> _equipButton;

    std::vector<std::shared_ptr<skins::Skin>> currentSessionUnlockedSkins;
    std::vector<Ref<skins::UISkinItem>> instantiatedSkins;

    DESCRIBE(SkinUnlockUI, (engine::Component), ScrollRect, ContentPanel, _singleSkinStage, headerText, _skinNameText,
             SkinUnlockConditionText, SkinUnlockNarrativeLine, SkinItemTemplate, _singleSkinTemplate,
             transitionAnimation, okButton, okButton2, _equipButton, OnOKButtonPressed, OnEquipButtonPressed,
             OnCloseButtonPressed)
};

}  // namespace ui
