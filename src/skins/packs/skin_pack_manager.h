#pragma once

#include "engine/scene/component.h"
#include "skins/catalogue/skin_asset.h"

namespace skins {

class Skin;
class SkinPack;
class SkinPackFeature;

/// Finds a skin's art in its pack.
class SkinPackManager : public engine::Component {
public:
    /// Ahead of the catalogue.
    static constexpr int ExecutionOrder = -310;

    static inline Ref<SkinPackManager> Instance;

    Ref<SkinPackFeature> Feature;

    /// A local pack hides a remote one of the same id. Good until the next configuration update.
    SkinPack* GetSkinPack(int id) const;
    SkinAssetPtr GetSkinAsset(int skinPackID, const Skin& skin) const;
    bool IsSkinPackReady(int skinPackID) const;

private:
    void Awake() override { Instance = this; }

    DESCRIBE(SkinPackManager, (engine::Component), Feature)
};

}  // namespace skins
