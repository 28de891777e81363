/*
 * Looks a pack up by id, local ones first, and asks it for a skin's art.
 */
#include "skins/packs/skin_pack_manager.h"

#include "skins/catalogue/skin.h"
#include "skins/packs/skin_pack_feature.h"

namespace skins {

SkinPack* SkinPackManager::GetSkinPack(int id) const {
    for (const auto& pack : Feature->LocalSkinPacks) {
        if (pack->ID == id) return pack.Get();
    }
    for (const auto& pack : Feature->RemoteSkinPacks) {
        if (pack->ID == id) return pack.get();
    }
    return nullptr;
}

SkinAssetPtr SkinPackManager::GetSkinAsset(int skinPackID, const Skin& skin) const {
    SkinPack* pack = GetSkinPack(skinPackID);
    // The art's name is the skin's id padded to four digits, then its asset name: id 42 with asset
    // name Viper gives 0042_Viper. An unknown pack gives null.
    return pack ? pack->GetSkin(fmt::format("{:04}_{}", skin.ID, skin.AssetName)) : nullptr;
}

bool SkinPackManager::IsSkinPackReady(int skinPackID) const {
    const SkinPack* pack = GetSkinPack(skinPackID);
    return pack && pack->IsReady();
}

}  // namespace skins
