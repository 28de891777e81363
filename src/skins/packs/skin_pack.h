#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/config/dynamic_database_helper.h"
#include "skins/catalogue/skin_asset.h"
#include "skins/packs/snake_asset_loading_response.h"

namespace liveevents {
class IRuntimeAssets;
}

namespace skins {

/// The art of some skins.
class SkinPack {
public:
    int ID = 0;

    virtual ~SkinPack() = default;

    virtual bool IsReady() const = 0;
    /// Made anew at each call; null when the pack has no such art or is not ready.
    virtual SkinAssetPtr GetSkin(const std::string& skinAssetName) = 0;

    DESCRIBE(SkinPack, (), ID)
};

/// A pack that ships with the game.
class LocalSkinPack : public engine::AssetObject, public SkinPack {
public:
    std::vector<Ref<ScriptableSkinAsset>> ScriptableSkinAssets;

    bool IsReady() const override { return true; }
    SkinAssetPtr GetSkin(const std::string& skinAssetName) override;

private:
    DESCRIBE(LocalSkinPack, (engine::AssetObject, SkinPack), ScriptableSkinAssets)
};

/// A pack that the configuration names and the content catalogue delivers.
class RemoteSkinPack : public SkinPack,
                       public app::IDatabaseEntry,
                       public app::IDatabaseUpdateable,
                       public app::IClonable,
                       public std::enable_shared_from_this<RemoteSkinPack> {
public:
    /// Its key in the content catalogue.
    std::string Name;
    bool Enabled = false;
    bool IsLoading = false;
    std::shared_ptr<liveevents::IRuntimeAssets> SkinAssets;

    int GetID() const override { return ID; }
    void UpdateData(const app::IDatabaseEntry& newData) override;
    std::shared_ptr<app::IClonable> Clone() const override { return std::make_shared<RemoteSkinPack>(); }

    bool IsReady() const override { return _isReady; }
    SkinAssetPtr GetSkin(const std::string& skinAssetName) override;

    /// Makes it ready for a Load.
    void Setup();
    void Reset() { IsLoading = _isReady = false; }
    /// `completion`, which may be empty, hears whether it worked: false at once while another load is running. The
    /// pack lives until the load has ended.
    void Load(std::function<void(bool)> completion);

private:
    void FinishLoading(const SnakeAssetLoadingResponse& response);

    bool _isReady = false;
    bool _hasReportedError = false;
};

/// The art of one skin in a bundle of its own, under the bundle's name.
class RemoteSkinAsset {
public:
    std::shared_ptr<liveevents::IRuntimeAssets> Assets;
    std::string BundleName;
    bool IsLoading = false;
    bool IsReady = false;

    explicit RemoteSkinAsset(std::string name);
    RemoteSkinAsset(const RemoteSkinAsset&) = delete;

    void Setup();
    void Reset() { IsLoading = IsReady = false; }
    /// As a pack's, but `completion` runs before IsReady changes, and not at all once this is gone.
    void Load(std::function<void(bool)> completion);
    SkinAssetPtr GetSkinAsset() const;

private:
    void FinishLoading(const SnakeAssetLoadingResponse& response);
};

}  // namespace skins
