/*
 * Keeps the configured remote packs in step with the configuration and loads the enabled ones.
 * Setup merges the rows, resets the packs and starts the loads; a reconnect starts only what is
 * not already loading or loaded. Finished loads are counted down so that the skin catalogue
 * reloads at set points instead of after every pack.
 */
#include "skins/packs/skin_pack_feature.h"

#include "app/config/skin_rows.h"
#include "app/events/while_alive.h"
#include "app/net/network_availability_manager.h"
#include "liveevents/events/live_event_manager.h"
#include "player/credits/redeem_credits_popup_manager.h"
#include "skins/catalogue/skin_controller.h"

namespace skins {

using app::GlobalObserver;
using app::OnNetworkConnectionChangedEvent;

app::IFeature* SkinPackFeature::Init(app::IContext* context) {
    GlobalObserver::AddObserver<OnSkinPackReadyEvent>(this, &SkinPackFeature::OnSkinPackLoadingReady);
    GlobalObserver::AddObserver<OnNetworkConnectionChangedEvent>(this, &SkinPackFeature::OnNetworkConnectionChanged);
    return TableFeature::Init(context);
}

void SkinPackFeature::OnDestroy() {
    TableFeature::OnDestroy();
    GlobalObserver::RemoveObserver<OnSkinPackReadyEvent>(this, &SkinPackFeature::OnSkinPackLoadingReady);
    GlobalObserver::RemoveObserver<OnNetworkConnectionChangedEvent>(this, &SkinPackFeature::OnNetworkConnectionChanged);
}

int SkinPackFeature::GetNewDatabaseEntriesCount() const {
    return std::ssize(RowsOf(&app::SharedAppConfig::SkinPacks));
}

// The merge comes first so that the reset and the loads work on the new rows. The reset clears
// both readiness and the claimed ids, without which the loads would skip packs that were ready
// before.
void SkinPackFeature::Setup() {
    Merge(RemoteSkinPacks, &app::SharedAppConfig::SkinPacks);
    Reset();
    LoadRemoteSkinPacks();
}

void SkinPackFeature::Reset() {
    for (const auto& pack : RemoteSkinPacks) {
        if (pack->Enabled) pack->Setup();
    }
    LoadedRemoteSkinPacks.clear();
}

void SkinPackFeature::LoadRemoteSkinPacks() {
    for (const auto& pack : RemoteSkinPacks) {
        if (!pack->Enabled || pack->IsReady() || !LoadedRemoteSkinPacks.insert(pack->ID).second) continue;
        // Counted before Load, whose completion can run inside the call, as it does when a pack
        // has no source.
        ++_loadCount;
        pack->Load(app::WhileAlive(this, [this, id = pack->ID](bool success) {
            // Giving up the id lets the next reconnect try this pack again.
            if (!success) LoadedRemoteSkinPacks.erase(id);
            TryRemoteSkinsLoaded();
        }));
    }
    // With 5 loads pending the point is 2: the catalogue reloads after the third completion, when
    // 2 are left, and again at 0. With 1 pending the point is 0, so it reloads once.
    _refreshSkinsPoint = _loadCount / 2;
}

void SkinPackFeature::TryRemoteSkinsLoaded() {
    --_loadCount;
    const bool isDue = _loadCount <= 0 || _loadCount == _refreshSkinsPoint;
    if (isDue && SkinController::Current) SkinController::Current->OnRemoteSkinsLoaded();
}

void SkinPackFeature::OnSkinPackLoadingReady(const OnSkinPackReadyEvent& event) {
    const auto& events = liveevents::LiveEventManager::Current;
    if (events && events->ActiveLiveEvent() && events->ActiveLiveEvent()->SkinPackID == event.ID) {
        events->UpdateLiveEvent();
    }
    if (const auto& credits = player::RedeemCreditsPopupManager::Current) credits->TryToRewardSkins();
}

void SkinPackFeature::OnNetworkConnectionChanged(const OnNetworkConnectionChangedEvent& event) {
    if (event.IsConnected) LoadRemoteSkinPacks();
}

}  // namespace skins
