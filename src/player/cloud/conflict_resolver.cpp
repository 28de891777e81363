/*
 * Decodes a cloud profile and picks one of three strategies for bringing it together with the
 * local data. Choosing and applying are separate steps: Create compares the version and the reset
 * times and moves the decoded user into the strategy, and the metrics, settings and profile change
 * only when ResolveConflict is called on it.
 */
#include "player/cloud/conflict_resolver.h"

#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "player/profile/local_user.h"
#include "player/settings/global_game_settings.h"
#include "player/stats/global_game_metric_manager.h"
#include "ui/shell/popups/localized_native_popup.h"
#include "ui/shell/ui_manager.h"

namespace player {

void MergeResolution::ResolveConflict(const core::JsonMap& globalMetric, const IGameSettings* settings) {
    GlobalGameMetricManager::Instance->ImportGlobalGameMetrics(globalMetric);
    if (settings) GlobalGameSettings::Instance->MergeSettings(*settings);
    LocalUser::MergeWithUser(_cloudUser);
}

void OverrideResolution::ResolveConflict(const core::JsonMap& globalMetric, const IGameSettings* settings) {
    GlobalGameMetricManager::Instance->OverrideGlobalGameMetrics(globalMetric);
    if (settings) GlobalGameSettings::Instance->OverrideSettings(*settings);
    // Asked before the override, because afterwards the answer would come from the cloud's user.
    const bool hadPlayed = LocalUser::HasPlayedFirstGame();
    LocalUser::OverrideWithUser(_cloudUser);

    using Switches = app::GameUIEnableFeatureConstants;
    if (hadPlayed && app::SharedAppConfig::IsGameUIFeatureOn(Switches::GameDataResetOnAnotherDeviceNativePopup)) {
        // The closure holds its own reference to the notice, so it does not depend on this
        // resolver still being there when the popup closes.
        const auto onNativePopupClosed = [notice = _notice] { notice->Dismiss(); };
        _notice->Show(onNativePopupClosed, onNativePopupClosed);
    }
}

std::unique_ptr<IConflictResolver> ConflictResolver::Create(std::string_view encryptedData) {
    std::optional<User> cloud = LocalUser::DecodeUser(encryptedData);
    if (!cloud) return nullptr;

    const bool isAtLogin = ShouldAllowCloudSaveToOverride();
    const std::int64_t localReset = LocalUser::LastResetTimestamp();
    // With a local reset at 200 and no login under way, a copy reset at 100 is ignored, while one
    // at 200 or 300 is merged.
    if (cloud->VersionCode == 0 || (!isAtLogin && cloud->LastResetTimestamp < localReset)) {
        return std::make_unique<NullResolution>();
    }
    // At login the same copy at 300 replaces the local data, and one at 100 or 200 is merged.
    if (isAtLogin && localReset < cloud->LastResetTimestamp) {
        return std::make_unique<OverrideResolution>(std::move(*cloud), DataResetOnAnotherDevicePopup);
    }
    return std::make_unique<MergeResolution>(std::move(*cloud));
}

bool ConflictResolver::ShouldAllowCloudSaveToOverride() {
    return ui::UImanager::IsWaitingForCloudDownload();
}

}  // namespace player
