/*
 * Forwards skin lookups and use counts to the current SkinController, which must exist because
 * neither method checks for it.
 */
#include "game/snake/skin_manager.h"

#include "skins/catalogue/skin_controller.h"

namespace game {

skins::SkinPtr SkinManager::GetSkin(int id) const {
    return skins::SkinController::Current->GetSkin(id);
}

void SkinManager::UpdateSkinUseCount() const {
    skins::SkinController& catalogue = *skins::SkinController::Current;
    catalogue.IncreaseSkinUseCount(catalogue.EquippedSkinID);
}

}  // namespace game
