/*
 * Keeps the SDK cache current on each grant and sorts player changes into kinds. The last kind is
 * remembered in `_lastPlayerAccessEventType`, which links the two paths: OnPlayerAccessChanged()
 * writes it, and OnAccessGranted() reads it to decide whether to set the player up and raise the
 * event.
 */
#include "sdk/identity/player_access_callbacks.h"

#include "analytics/attribution/appsflyer_proxy.h"
#include "engagement/support/helpshift_adapter.h"
#include "player/settings/global_game_settings.h"
#include "sdk/halvane_games_sdk.h"
#include "sdk/identity/halvane_sdk_cache.h"

namespace sdk {

using enum ExtendedPlayerAccessEventType;

void DefaultPlayerAccessCallbacks::OnAccessGranted(const CurrentProfilePtr& profile,
                                                   const OnAccessOkEventEmitter& onAccessOkEventEmitter,
                                                   float timestamp) {
    _sdkCache.SetCachedProfile(profile);
    _sdkCache.CacheHalvaneInfo(*profile, timestamp);
    _sdkCache.UpdatePlayerHandle(profile->Handle);
    // Passes when nothing has been recorded yet or the last change led to the same profile. The
    // first grant then records AlreadySignedIn, so a second grant stops here and does not start
    // the services again.
    if (_lastPlayerAccessEventType && _lastPlayerAccessEventType != SwitchedToSameProfile) return;

    if (player::GlobalGameSettings::Instance) player::GlobalGameSettings::Instance->ReloadSettings();
    _lastPlayerAccessEventType = AlreadySignedIn;
    analytics::AppsflyerProxy(*HalvaneGamesSdk::Instance).Init(profile->PlayerID);
    engagement::HelpshiftAdapter::GetInstance().Login({profile->PlayerID, profile->Handle});
    onAccessOkEventEmitter.Emit();
}

void DefaultPlayerAccessCallbacks::OnAccessFailed(const HalvaneErrorResponse& /*error*/) {
    analytics::AppsflyerProxy(*HalvaneGamesSdk::Instance).StopSdk();
}

void DefaultPlayerAccessCallbacks::OnPlayerAccessChanged(const std::optional<std::string>& previousProfileId,
                                                         const std::optional<std::string>& currentProfileId,
                                                         bool& isPlayerAccessChanged) {
    // No current id means a loss, whatever the previous one was. Otherwise none to "A" is a gain,
    // "A" to "B" a switch, and "A" to "A" the same profile, the one case reported as unchanged.
    if (!currentProfileId) {
        _lastPlayerAccessEventType = AccessLost;
    } else if (!previousProfileId) {
        _lastPlayerAccessEventType = AccessGained;
    } else {
        _lastPlayerAccessEventType = previousProfileId == currentProfileId ? SwitchedToSameProfile : PlayerSwitched;
    }
    isPlayerAccessChanged = _lastPlayerAccessEventType != SwitchedToSameProfile;
}

}  // namespace sdk
