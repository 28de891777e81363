/*
 * Loads the bundles under one catalogue key and finds assets in them. Load starts a routine that
 * settles the download root, asks for the size, checks the network and then fetches; it ends in
 * Finish, which records the outcome and tells the caller. Lookups answer from the bundles only
 * after a load that succeeded.
 */
#include "liveevents/content/catalog_assets.h"

#include "app/context/global_context.h"
#include "app/device/device_info.h"
#include "engine/assets/catalog.h"
#include "liveevents/content/cdn_url_manager.h"
#include "liveevents/events/live_event_manager.h"

namespace liveevents {
namespace {

using skins::SnakeAssetLoadingResponse;
using enum skins::SnakeErrorType;

SnakeAssetLoadingResponse OutcomeOf(const engine::ContentOperation& operation) {
    if (!operation.Succeeded()) return {false, RuntimeAssetsError, operation.error};
    return SnakeAssetLoadingResponse::NoError();
}

}  // namespace

void CatalogAssets::Load(Completion completion) {
    if (app::RamHelper::IsLowEndDevice()) return Finish({false, DisabledForDevice, "Disabled for device"}, completion);
    // Without a context the game is quitting, and nobody is left to answer.
    if (app::IContext* context = app::GlobalContext::Get()) {
        // The routine gets its own key and only a weak hold on the source, so a rename does not
        // touch a load under way, and the owner can still let go of it.
        context->StartRoutine(LoadRoutine(weak_from_this(), _bundleName, std::move(completion)));
    }
}

Routine CatalogAssets::LoadRoutine(std::weak_ptr<CatalogAssets> source, std::string key, Completion completion) {
    // A load asked for as the game starts would otherwise come before the network monitor and the root's manager.
    co_await engine::NextFrame();
    if (CDNURLManager::Instance && LiveEventManager::IsConnectedToInternet())
        co_await CDNURLManager::Instance->OverrideWebRequests();

    const auto size = engine::Catalog::GetDownloadSize(key);
    const engine::ConditionWait sizeIsKnown = size->Finished();
    co_await sizeIsKnown;

    SnakeAssetLoadingResponse response = OutcomeOf(*size);
    // Size 0 means that nothing is left to download, so cached content loads offline too; only a
    // missing part needs the network.
    if (response.Success && size->downloadSize > 0 && !LiveEventManager::IsConnectedToInternet()) {
        response = {false, NetworkAvailabilityError, "Network not available"};
    }
    if (response.Success && !source.expired()) {
        // A newer version of a bundle cannot be opened beside the older one.
        source.lock()->Unload();
        const auto load = engine::Catalog::LoadAll(key);
        const engine::ConditionWait isLoaded = load->Finished();
        co_await isLoaded;
        response = OutcomeOf(*load);
        if (response.Success && !source.expired()) source.lock()->_assets = std::move(load->bundles);
    }
    if (const auto self = source.lock()) self->Finish(response, completion);
}

void CatalogAssets::Finish(const SnakeAssetLoadingResponse& response, const Completion& completion) {
    // Set before the completion runs, since HasAsset and BundleWith refuse everything while it is
    // false.
    _didLoadSucceed = response.Success;
    if (completion) completion(response);
}

bool CatalogAssets::HasAsset(std::string_view name) const {
    // Absence is an ordinary answer here and logs nothing, unlike in BundleWith.
    return _didLoadSucceed && _assets &&
           std::ranges::any_of(*_assets, [name](const auto& bundle) { return bundle->Contains(name); });
}

const engine::AssetBundle* CatalogAssets::BundleWith(std::string_view assetName) const {
    if (!_didLoadSucceed) return nullptr;
    if (!_assets) {
        engine::LogError("Get Asset Failed : Asset list is null for [{}]", _bundleName);
        return nullptr;
    }
    // The first bundle in the list that contains the name wins.
    for (const auto& bundle : *_assets) {
        if (bundle->Contains(assetName)) return bundle.get();
    }
    engine::LogError("Get Asset Failed : Asset with name [{}] not found in Bundle [{}]", assetName, _bundleName);
    return nullptr;
}

}  // namespace liveevents
