/*
 * Keeps the bundles of one catalogue key and the outcome of their load, and answers asset lookups
 * from the two together.
 */
#pragma once

#include "liveevents/content/runtime_assets.h"

namespace liveevents {

/// Everything under one key of the content catalogue, downloaded if it is not in the cache.
class CatalogAssets : public IRuntimeAssets, public std::enable_shared_from_this<CatalogAssets> {
public:
    const std::string& BundleName() const override { return _bundleName; }
    void SetBundleName(std::string name) override { _bundleName = std::move(name); }
    void Load(Completion completion) override;
    void Unload() override { _assets.reset(); }
    bool ValidateLoad() const override { return _assets.has_value(); }
    bool HasAsset(std::string_view name) const override;

private:
    static Routine LoadRoutine(std::weak_ptr<CatalogAssets> source, std::string key, Completion completion);

    const engine::AssetBundle* BundleWith(std::string_view assetName) const override;
    void Finish(const skins::SnakeAssetLoadingResponse& response, const Completion& completion);

    std::string _bundleName;
    // No value before a load brings bundles and after Unload; an empty list still counts as loaded
    // for ValidateLoad.
    std::optional<std::vector<std::shared_ptr<engine::AssetBundle>>> _assets;
    // Outcome of the last finished load. False hides the bundles even if an earlier load's are
    // still held, as when a newer one fails before it unloads them.
    bool _didLoadSucceed = false;
};

}  // namespace liveevents
