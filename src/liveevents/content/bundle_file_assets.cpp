/*
 * Opens a bundle file from the game's package or the data folder and hands it to the source that
 * asked. A source's Load goes through its own Open to one of the two loader methods, and the
 * answer comes back through Deliver, or through Refuse for a name that is turned down. Both give
 * null on failure, so the source's completion runs either way.
 */
#include "liveevents/content/bundle_file_assets.h"

#include "engine/app/application.h"
#include "engine/base/files.h"
#include "engine/base/threads.h"

namespace liveevents {
namespace {

using engine::AssetBundle;
using skins::SnakeAssetLoadingResponse;

void Deliver(const std::shared_ptr<engine::ContentOperation>& operation, AssetBundleLoader::Action action) {
    operation->completed.Add([action = std::move(action)](engine::ContentOperation& opened) {
        action(opened.Succeeded() ? opened.bundles.front() : nullptr);
    });
}

void Refuse(AssetBundleLoader::Action action) {
    engine::MainThread::Post([action = std::move(action)] { action(nullptr); });
}

}  // namespace

void AssetBundleLoader::LoadFromAssets(const std::string& assetBundleName, Action action) {
    if (!engine::IsPlainFileName(assetBundleName)) return Refuse(std::move(action));
    Deliver(AssetBundle::OpenPackagedAsync("bundles/" + assetBundleName), std::move(action));
}

void AssetBundleLoader::LoadFromDownloads(const std::string& assetBundleName, Action action) {
    if (!engine::IsPlainFileName(assetBundleName)) return Refuse(std::move(action));
    Deliver(AssetBundle::OpenAsync(engine::Application::DataPath() / assetBundleName), std::move(action));
}

void BundleFileAssets::Load(Completion completion) {
    // A bad name still goes to Open, where the loader refuses it, so this error and a real opening
    // reach the completion by the same path.
    SnakeAssetLoadingResponse response = SnakeAssetLoadingResponse::NoError();
    if (!engine::IsPlainFileName(_bundleName)) {
        response = {false, skins::SnakeErrorType::RuntimeAssetsError, "The bundle's name is not a plain file name"};
    }
    Open(
        [source = weak_from_this(), response, completion = std::move(completion)](std::shared_ptr<AssetBundle> bundle) {
            const auto self = source.lock();
            if (!self) return;
            // Stored first, because the completion may ask ValidateLoad at once.
            self->_bundle = std::move(bundle);
            if (completion) completion(response);
        });
}

}  // namespace liveevents
