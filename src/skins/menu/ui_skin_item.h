#pragma once

#include <memory>
#include <optional>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "game/pools/object_pool.h"
#include "skins/catalogue/skin_item.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace ui {
class PlayerModel;
}

namespace skins {

/// One skin's tile: a little snake wearing it, with marks for selected, locked and equipped. The skin menu lists them,
/// and other screens use single ones as previews. Every part but the model may be missing.
class UISkinItem : public engine::Component, public game::IPoolable {
public:
    Ref<engine::Image> NormalBackground;
    Ref<engine::Image> SelectedBackground;
    Ref<engine::SceneObject> SelectedCorners;
    Ref<engine::Image> LockImage;
    Ref<engine::Image> EquippedImage;
    Ref<engine::SceneObject> DisabledOverlayImage;
    Ref<engine::SceneObject> NewMark;
    Ref<ui::PlayerModel> Model;
    Ref<engine::Button> useButton;
    bool canSelectItem = true;
    bool canShowBackground = true;
    bool canAnimateModel = true;
    /// The cell grows a little while it is selected.
    bool applyScaleOverride = true;

    std::shared_ptr<const ISkinItem> Item;

    engine::Event<> UseButtonClicked;
    /// With whether the player tapped it.
    engine::Event<UISkinItem&, bool> SkinItemSelected;
    /// With whether the choice is to be saved.
    engine::Event<UISkinItem&, bool> SkinitemEquipped;

    /// A cell that is set up as equipped announces itself as selected and as equipped. Null is ignored.
    void Setup(std::shared_ptr<const ISkinItem> item, bool isEquipped, float scaleMultiplier = 1,
               bool canSelectItems = true, bool shouldUpdateCanvas = false);
    /// Only the preview.
    void SetupSkinItemUI(std::shared_ptr<const ISkinItem> item, float scaleMultiplier, bool shouldUpdateCanvas);
    /// Back to not selected.
    void Reset();
    void UpdateUI(bool canSelectItems);
    /// Hides the cell and gives it back to its pool.
    void Remove();

    void OnItemSelected(bool isTappedFromMenu);
    void OnItemEquipped(bool save);
    void OnItemUnequipped() { SetEquipImageState(false); }

    void UpdateLockImage();
    void UpdateDisabledOverlayImage();
    void SetNewMarkState(bool state);
    void SetLockImageState(bool state);
    void SetEquipSceneObjectState(bool state);
    void SetEquipImageState(bool state);
    static void SetImageAlpha(engine::Image* image, float alpha);
    /// Tints the preview.
    void SetColor(Color color);

private:
    void Awake() override;

    bool IsUnlocked() const;
    bool IsEquipped() const;
    void ShowSelected(bool isSelected);
    void ShowUseButton(bool show);

    bool _selected = false;
    std::optional<Vec3> _modelScale;

    DESCRIBE(UISkinItem, (engine::Component), NormalBackground, SelectedBackground, SelectedCorners, LockImage,
             EquippedImage, DisabledOverlayImage, NewMark, Model, useButton, canSelectItem, canShowBackground,
             canAnimateModel, applyScaleOverride, OnItemSelected)
};

}  // namespace skins
