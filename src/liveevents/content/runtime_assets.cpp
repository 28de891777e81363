/*
 * Makes the source that fits a bundle type and gives it its bundle name; loading is left to the
 * caller.
 */
#include "liveevents/content/runtime_assets.h"

#include "liveevents/content/bundle_file_assets.h"
#include "liveevents/content/catalog_assets.h"

namespace liveevents {

std::shared_ptr<IRuntimeAssets> RuntimeAssetBundles::GetAssets(AssetBundleType type, std::string bundleName) {
    std::shared_ptr<IRuntimeAssets> source;
    switch (type) {
        case AssetBundleType::LocalAssetBundle: source = std::make_shared<LocalAssetBundleAssets>(); break;
        case AssetBundleType::Catalog: source = std::make_shared<CatalogAssets>(); break;
        case AssetBundleType::S3AssetBundle: source = std::make_shared<S3AssetBundleAssets>(); break;
        // None lands here too, as does a number that matches no type; BaseLiveEvent::StartLoad
        // tells the two apart.
        default: return nullptr;
    }
    source->SetBundleName(std::move(bundleName));
    return source;
}

}  // namespace liveevents
