#pragma once

#include <set>

#include "skins/catalogue/table_feature.h"
#include "skins/packs/skin_pack.h"

namespace app {
struct OnNetworkConnectionChangedEvent;
}

namespace skins {

struct OnSkinPackReadyEvent;

/// The packs that ship with the game and those of the configuration, which it downloads. One that failed is tried
/// again when the network comes back or the configuration changes.
class SkinPackFeature : public TableFeature {
public:
    static constexpr int BasicSkinPackID = 0;

    std::vector<Ref<LocalSkinPack>> LocalSkinPacks;
    std::vector<std::shared_ptr<RemoteSkinPack>> RemoteSkinPacks;
    /// The ids of the packs that are loading or loaded.
    std::set<int> LoadedRemoteSkinPacks;

    app::IFeature* Init(app::IContext* context) override;
    void OnDestroy() override;
    /// Also loads every pack anew.
    void Setup() override;
    int GetDatabaseEntriesCount() const override { return std::ssize(RemoteSkinPacks); }
    int GetNewDatabaseEntriesCount() const override;

    void LoadRemoteSkinPacks();

private:
    void Reset();
    void TryRemoteSkinsLoaded();
    void OnSkinPackLoadingReady(const OnSkinPackReadyEvent& event);
    void OnNetworkConnectionChanged(const app::OnNetworkConnectionChangedEvent& event);

    int _loadCount = 0;
    /// The catalogue reloads when this many loads are left, and after the last.
    int _refreshSkinsPoint = 0;

    DESCRIBE(SkinPackFeature, (TableFeature), LocalSkinPacks)
};

}  // namespace skins
