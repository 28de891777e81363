/*
 * Offers a skin against its biome's picture and starts a normal match in it. SetUp asks
 * SkinToOffer for a skin, and ShowSkin fills in the model, texts and background; while enabled,
 * the banner also follows the random skin manager's draws and forced skins. The background is
 * loaded for the skin on show and released when it changes or the banner is disabled.
 */
#include "ui/menus/banners/random_skin_banner.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/match/core_game_controller.h"
#include "skins/catalogue/skin_controller.h"
#include "skins/catalogue/skin_helper.h"
#include "skins/menu/ui_skin_item.h"
#include "ui/localization/localization_manager.h"
#include "ui/menus/banners/center_banner.h"
#include "ui/menus/banners/random_skin_manager.h"
#include "ui/menus/buttons/interatable_items_manager.h"
#include "ui/menus/menu_support.h"
#include "ui/menus/preview/player_model.h"

namespace ui {

using skins::SkinController;
using skins::SkinPtr;

namespace {

constexpr float PreviewScale = 1.1f;

SkinPtr SkinToOffer() {
    if (RandomSkinManager* manager = RandomSkinManager::Current) {
        // Clearing a skin that is not unlocked makes the next CurrentSkin call draw another. If
        // that yields nothing, the equipped skin is offered.
        if (!skins::SkinHelper::IsSkinUnlocked(manager->CurrentSkin())) manager->SetCurrentSkin(nullptr);
        if (SkinPtr skin = manager->CurrentSkin()) return skin;
    }
    SkinController* catalogue = SkinController::Current;
    return catalogue ? catalogue->GetSkin(catalogue->EquippedSkinID) : nullptr;
}

// A null skin leaves the equipped one in place and the match still starts. Equipping comes before
// StartGame, so that the choice is made by the time the match begins.
void EquipAndPlay(const SkinPtr& skin) {
    if (skin && !SkinController::Current->IsEquippedSkin(skin->ID)) SkinController::Current->EquipSkin(skin->ID);
    SwitchOffHeldBoosts();
    game::CoreGameController::current->StartGame(game::GameType::Normal);
}

}  // namespace

const BiomeBackground* BiomeBackgroundDatabase::FindBackgroundAsset(skins::SkinBiomeType biome) const {
    if (_backgrounds.empty()) return nullptr;
    const auto found = std::ranges::find(_backgrounds, biome, &BiomeBackground::biomeType);
    // The pointer leads into _backgrounds and holds only as long as that vector is unchanged.
    return found == _backgrounds.end() ? &_backgrounds.front() : &*found;
}

void UpdatedRandomSkinCenterBanner::Awake() {
    // The button stays registered from Awake to OnDestroy, so through any time that the banner is
    // disabled.
    if (InteratableItemsManager::current) InteratableItemsManager::current->AddButton(_useButton);
}

void UpdatedRandomSkinCenterBanner::OnDestroy() {
    if (InteratableItemsManager::current) InteratableItemsManager::current->RemoveButton(_useButton);
}

void UpdatedRandomSkinCenterBanner::OnEnable() {
    // Running before the subscriptions keeps a draw made inside SkinToOffer from coming back as an
    // event and showing the skin twice.
    SetUp();
    // The menu opens just before the draw for that opening is made.
    if (RandomSkinManager* manager = RandomSkinManager::Current) {
        manager->OnRandomizeSkin.Add(this, &UpdatedRandomSkinCenterBanner::ShowSkin);
        // A skin set by hand is checked as at an opening: one the player does not own gives way to a draw.
        manager->OnSkinForced.Add(this, &UpdatedRandomSkinCenterBanner::SetUp);
    }
}

void UpdatedRandomSkinCenterBanner::SetUp() {
    // After a forced skin this may show the same skin twice, by the draw's event and then here,
    // which ShowSkin can bear.
    if (const SkinPtr skin = SkinToOffer()) ShowSkin(skin);
}

void UpdatedRandomSkinCenterBanner::OnDisable() {
    if (RandomSkinManager* manager = RandomSkinManager::Current) {
        manager->OnRandomizeSkin.RemoveAll(this);
        manager->OnSkinForced.RemoveAll(this);
    }
    ReleaseBackground();
    if (_skinItem && _skinItem->Model) _skinItem->Model->StopWiggleAnimation(false);
}

void UpdatedRandomSkinCenterBanner::ShowSkin(const SkinPtr& skin) {
    // ShowBackground reads the biome from _skin, so this must be set first. The skin must not be
    // null; SetUp and the manager's draw both check that.
    _skin = skin;
    _skinItem->Model->Setup(skin, PlayerModelDirection::Right, PreviewScale, true);
    _title->text = LocalizationManager::Instance().GetLocalizedText("RandomSkinPlayAsText", "Play as") + " " +
                   skin->LocalizedName();
    _bio->text = skin->Bio();
    ShowBackground();
    _useButton->SetInteractable(true);
    _skinItem->Model->StartWiggleAnimation();
}

void UpdatedRandomSkinCenterBanner::ShowBackground() {
    const BiomeBackground* background = _backgrounds->FindBackgroundAsset(_skin->SkinBiomeType());
    // With an empty database the previous picture stays, as nothing has been released yet.
    if (!background) return;
    // The emplace below destroys the held instance, so its Unload has to be called before that.
    ReleaseBackground();
    _picture->SetSprite(_loadedBackground.emplace(*background).Load());
}

void UpdatedRandomSkinCenterBanner::ReleaseBackground() {
    if (!_loadedBackground) return;
    // The image lets go of the sprite before it is unloaded, so it never draws one that has gone.
    if (_picture) _picture->sprite = nullptr;
    _loadedBackground->Unload();
    _loadedBackground.reset();
}

void UpdatedRandomSkinCenterBanner::OnUseButtonPressed() {
    // The lambda holds its own pointer to the skin, so a draw that changes _skin before it runs
    // does not change what this press equips.
    _banner->Play([skin = _skin] { EquipAndPlay(skin); });
}

}  // namespace ui
