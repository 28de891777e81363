#pragma once

#include "liveevents/content/runtime_assets.h"

namespace liveevents {

/// Opens a bundle by its file name. The action gets it, or null, in a later frame. A name that is not a plain file name
/// opens nothing: it comes from the configuration.
class AssetBundleLoader {
public:
    using Action = std::function<void(std::shared_ptr<engine::AssetBundle>)>;

    /// From assets/bundles/.
    static void LoadFromAssets(const std::string& assetBundleName, Action action);
    /// From the player's data folder.
    static void LoadFromDownloads(const std::string& assetBundleName, Action action);
};

/// One bundle file. A load that found no usable file still ends as a success: ValidateLoad tells.
class BundleFileAssets : public IRuntimeAssets, public std::enable_shared_from_this<BundleFileAssets> {
public:
    const std::string& BundleName() const override { return _bundleName; }
    void SetBundleName(std::string name) override { _bundleName = std::move(name); }
    void Load(Completion completion) override;
    void Unload() override { _bundle.reset(); }
    bool ValidateLoad() const override { return _bundle != nullptr; }
    bool HasAsset(std::string_view name) const override { return _bundle && _bundle->Contains(name); }

private:
    virtual void Open(AssetBundleLoader::Action action) const = 0;
    const engine::AssetBundle* BundleWith(std::string_view) const override { return _bundle.get(); }

    std::string _bundleName;
    std::shared_ptr<engine::AssetBundle> _bundle;
};

class LocalAssetBundleAssets : public BundleFileAssets {
    void Open(AssetBundleLoader::Action action) const override {
        AssetBundleLoader::LoadFromAssets(BundleName(), std::move(action));
    }
};

class S3AssetBundleAssets : public BundleFileAssets {
    void Open(AssetBundleLoader::Action action) const override {
        AssetBundleLoader::LoadFromDownloads(BundleName(), std::move(action));
    }
};

}  // namespace liveevents
