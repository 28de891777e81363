/*
 * Draws one skin's tile and reports its selection, equipping and use button through events. Setup
 * dresses the model, resets the marks and, for an equipped skin, runs selection and equipping
 * without asking for a save. Whether the skin is unlocked or equipped is looked up at each need;
 * the tile itself remembers only whether it is selected. The Show helpers pass over missing parts,
 * but the model has to be there.
 */
#include "skins/menu/ui_skin_item.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_helper.h"
#include "ui/menus/preview/player_model.h"

namespace skins {
namespace {

constexpr float SelectedScale = 1.04f;
const Vec3 EnlargedModelGrowth(1, 1.5f, 1);

void Show(engine::Image* image, bool show) {
    if (image) image->SetEnabled(show);
}

void Show(engine::SceneObject* object, bool show) {
    if (object) object->SetActive(show);
}

}  // namespace

void UISkinItem::Awake() {
    if (useButton) useButton->onClick.Add(this, [this] { UseButtonClicked.Invoke(); });
}

// For an equipped cell the events fire inside this call, so listeners must be added before it to
// hear them.
void UISkinItem::Setup(std::shared_ptr<const ISkinItem> item, bool isEquipped, float scaleMultiplier,
                       bool canSelectItems, bool shouldUpdateCanvas) {
    if (!item) return;
    SetupSkinItemUI(std::move(item), scaleMultiplier, shouldUpdateCanvas);
    Reset();
    UpdateUI(canSelectItems);
    // A reused cell may still carry the equipped mark of its earlier skin, and Reset does not
    // remove it.
    if (!isEquipped) return OnItemUnequipped();
    OnItemSelected(false);
    OnItemEquipped(false);
}

void UISkinItem::SetupSkinItemUI(std::shared_ptr<const ISkinItem> item, float scaleMultiplier,
                                 bool shouldUpdateCanvas) {
    if (!item) return;
    Item = std::move(item);
    SkinPtr skin = SkinController::Current->GetSkin(Item->SkinID());
    // Only the model falls back. Item keeps its own id, and the lock and equipped checks go by
    // that.
    if (!skin) skin = SkinController::Current->DefaultOrFallbackSkin();
    Model->Setup(skin, ui::PlayerModelDirection::Down, scaleMultiplier, shouldUpdateCanvas);

    // From the scale that it was made with, so that a cell does not grow with every use.
    if (!_modelScale) _modelScale = Model->Owner().LocalScale();
    // The growth is added, not multiplied: a scale of (2, 2, 2) becomes (3, 3.5, 3) for any
    // multiplier above 1.
    Model->Owner().SetLocalScale(scaleMultiplier > 1 ? *_modelScale + EnlargedModelGrowth : *_modelScale);
}

void UISkinItem::Reset() {
    Model->ResetTriggers();
    _selected = false;
    ShowSelected(false);
    UpdateLockImage();
    UpdateDisabledOverlayImage();
    ShowUseButton(false);
}

void UISkinItem::UpdateUI(bool canSelectItems) {
    Model->ResetTriggers();
    if (canSelectItems) {
        // The equipped cell is highlighted here too, even when it is not the selected one.
        if (_selected || IsEquipped()) ShowSelected(true);
    } else if (!canShowBackground) {
        // Reset switches the normal background on, so Setup must call this after it.
        for (engine::Image* background : {NormalBackground, SelectedBackground}) {
            SetImageAlpha(background, 0);
            Show(background, false);
        }
        Show(SelectedCorners, false);
    }
}

void UISkinItem::ShowSelected(bool isSelected) {
    Show(SelectedBackground, isSelected);
    Show(SelectedCorners, isSelected);
    Show(NormalBackground, !isSelected);
    if (applyScaleOverride) Owner().SetLocalScale(isSelected ? Vec3(SelectedScale, SelectedScale, 1) : Vec3(1));
    if (!canAnimateModel) return;
    if (isSelected) return Model->StartWiggleAnimation();
    Model->StopWiggleAnimation(true);
}

void UISkinItem::ShowUseButton(bool show) {
    if (useButton) useButton->Owner().SetActive(show);
}

void UISkinItem::Remove() {
    Owner().SetActive(false);
    onRemove.Invoke();
}

void UISkinItem::OnItemSelected(bool isTappedFromMenu) {
    _selected = true;
    UpdateUI(canSelectItem);
    SkinItemSelected.Invoke(*this, isTappedFromMenu);
    // Decided after the listeners have run, and shown only for an unlocked skin that is not worn
    // yet.
    ShowUseButton(IsUnlocked() && !IsEquipped());
}

// The cell stores nothing: `save` is only passed on to the listeners.
void UISkinItem::OnItemEquipped(bool save) {
    SetEquipImageState(true);
    SkinitemEquipped.Invoke(*this, save);
    ShowUseButton(false);
}

bool UISkinItem::IsUnlocked() const {
    return Item && SkinHelper::IsSkinUnlocked(Item->SkinID());
}

bool UISkinItem::IsEquipped() const {
    return Item && SkinController::Current->IsEquippedSkin(Item->SkinID());
}

void UISkinItem::UpdateLockImage() {
    SetLockImageState(!IsUnlocked());
}

void UISkinItem::UpdateDisabledOverlayImage() {
    Show(DisabledOverlayImage, !IsUnlocked());
}

void UISkinItem::SetNewMarkState(bool state) {
    Show(NewMark, state);
}

void UISkinItem::SetLockImageState(bool state) {
    Show(LockImage, state);
}

// Switches the whole object, where SetEquipImageState switches just the image on it. The mark is
// seen only with both on.
void UISkinItem::SetEquipSceneObjectState(bool state) {
    if (EquippedImage) EquippedImage->Owner().SetActive(state);
}

void UISkinItem::SetEquipImageState(bool state) {
    Show(EquippedImage, state);
}

void UISkinItem::SetImageAlpha(engine::Image* image, float alpha) {
    if (image) image->color.a = alpha;
}

void UISkinItem::SetColor(Color color) {
    Model->SetColor(color);
}

}  // namespace skins
