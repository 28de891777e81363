/*
 * Finds skin art by name, either in a list that ships with the game or in content fetched through
 * the runtime asset catalogue. A remote pack goes through Setup, which gets its source, then Load,
 * and hands out art only after a load has succeeded. The end of a load is told twice, to the
 * caller's completion and to global observers.
 */
#include "skins/packs/skin_pack.h"

#include "app/config/skin_rows.h"
#include "app/context/log.h"
#include "liveevents/content/runtime_assets.h"
#include "skins/catalogue/skin_events.h"

namespace skins {
namespace {

using app::GlobalObserver;
using liveevents::IRuntimeAssets;

std::shared_ptr<IRuntimeAssets> CatalogSource(const std::string& name) {
    return liveevents::RuntimeAssetBundles::GetAssets(liveevents::AssetBundleType::Catalog, name);
}

// A missing source is answered through the same completion as a real failure, so the caller's
// loading flag is cleared. That answer comes before this function returns.
void LoadFrom(IRuntimeAssets* source, const IRuntimeAssets::Completion& completion) {
    if (!source) return completion({false, SnakeErrorType::RuntimeAssetsError, "Runtime Assets is null"});
    source->Load(completion);
}

void Answer(const std::function<void(bool)>& completion, bool success) {
    if (completion) completion(success);
}

}  // namespace

// Empty slots in the list are skipped, and the first asset with a matching name wins.
SkinAssetPtr LocalSkinPack::GetSkin(const std::string& skinAssetName) {
    for (const ScriptableSkinAsset* asset : ScriptableSkinAssets) {
        if (asset && asset->Name() == skinAssetName) return SkinAsset::From(asset);
    }
    return nullptr;
}

// A row of another type is ignored. Only the configured fields are copied; the source and the
// loading state stay as they are.
void RemoteSkinPack::UpdateData(const app::IDatabaseEntry& newData) {
    const auto* row = dynamic_cast<const app::SkinPackConfig*>(&newData);
    if (!row) return;
    ID = row->ID;
    Name = row->Name;
    Enabled = row->Enabled;
}

void RemoteSkinPack::Setup() {
    if (!SkinAssets) SkinAssets = CatalogSource(Name);
    Reset();
}

// The callback holds a shared pointer to the pack, so the pack must itself be owned by one.
// FinishLoading runs before the answer, so the completion already sees the new IsReady.
void RemoteSkinPack::Load(std::function<void(bool)> completion) {
    if (IsLoading) return Answer(completion, false);
    IsLoading = true;
    LoadFrom(SkinAssets.get(), [self = shared_from_this(), completion](const SnakeAssetLoadingResponse& response) {
        self->FinishLoading(response);
        Answer(completion, response.Success);
    });
}

void RemoteSkinPack::FinishLoading(const SnakeAssetLoadingResponse& response) {
    IsLoading = false;
    // Set before the observers are told, because they may ask for art at once.
    _isReady = response.Success;
    if (_isReady) return GlobalObserver::NotifyObservers(OnSkinPackReadyEvent{.ID = ID});
    engine::LogWarning("The skin pack \"{}\" is not available: {}", Name, response.Description);
    GlobalObserver::NotifyObservers(OnSkinPackLoadingFailedEvent{.ID = ID});
}

SkinAssetPtr RemoteSkinPack::GetSkin(const std::string& skinAssetName) {
    if (!_isReady) return nullptr;
    SkinAssetPtr art = SkinAsset::From(SkinAssets->GetAsset<ScriptableSkinAsset>(skinAssetName));
    // The flag is never cleared here, not even by Reset, so a pack reports missing art once in its
    // life however many skins lack it.
    if (!art && !std::exchange(_hasReportedError, true)) {
        app::Log::Warning("Skin Pack", "Failed to load `" + skinAssetName + "` : Asset not found");
    }
    return art;
}

RemoteSkinAsset::RemoteSkinAsset(std::string name) : BundleName(std::move(name)) {
    Setup();
}

void RemoteSkinAsset::Setup() {
    if (!Assets) Assets = CatalogSource(BundleName);
    Reset();
}

void RemoteSkinAsset::Load(std::function<void(bool)> completion) {
    if (IsLoading) return Answer(completion, false);
    IsLoading = true;
    LoadFrom(Assets.get(), [this, completion](const SnakeAssetLoadingResponse& response) {
        Answer(completion, response.Success);
        FinishLoading(response);
    });
}

// Neither event is given anything that says which skin it concerns, unlike the pack events, which
// carry an ID.
void RemoteSkinAsset::FinishLoading(const SnakeAssetLoadingResponse& response) {
    IsLoading = false;
    IsReady = response.Success;
    if (IsReady) return GlobalObserver::NotifyObservers(OnSkinReadyEvent());
    GlobalObserver::NotifyObservers(OnSkinLoadingFailedEvent());
}

SkinAssetPtr RemoteSkinAsset::GetSkinAsset() const {
    return IsReady ? SkinAsset::From(Assets->GetAsset<ScriptableSkinAsset>(BundleName)) : nullptr;
}

}  // namespace skins
