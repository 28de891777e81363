/*
 * Turns the SDK's access and UI events into the game's own events, and refreshes the cached
 * profile and language before the game is told about a new player. An access change first tries to
 * read the current profile, then lets the gate decide whether the player really changed. If the
 * profile could not be read, the news waits in `_unannounced` while the gate asks for access
 * again, and the gate's Granted event brings control back to announce it. A sign-out drops the
 * waiting news, clears local state and asks for access anew. The raw pointers must all be set
 * through the builder before Build() and must outlive Clean().
 */
#include "sdk/identity/halvane_sdk_event_handler.h"

#include "app/config/shared_app_config.h"
#include "app/prefs/prefs_manager.h"
#include "engine/base/clock.h"
#include "player/profile/local_user.h"
#include "player/settings/global_game_settings.h"
#include "sdk/access/access_api.h"
#include "sdk/identity/halvane_api_overrides.h"
#include "sdk/identity/halvane_sdk_cache.h"
#include "sdk/identity/player_access_gate.h"
#include "sdk/identity/profile_language_settings.h"
#include "sdk/profiles/profiles_api.h"

namespace sdk {
namespace {

using Handler = HalvaneSdkEventHandler;

std::optional<std::string> IdOf(const std::optional<PlayerAccessInfo>& info) {
    return info ? std::optional(info->PlayerId) : std::nullopt;
}

void ReloadSettings() {
    if (player::GlobalGameSettings::Instance) player::GlobalGameSettings::Instance->ReloadSettings();
}

}  // namespace

Handler::Builder& Handler::Builder::SetHalvaneSdkCache(IHalvaneSdkCache& sdkCache) {
    _handler->_sdkCache = &sdkCache;
    return *this;
}

Handler::Builder& Handler::Builder::SetHalvaneApiOverrides(IHalvaneApiOverrides& apiOverrides) {
    _handler->_apiOverrides = &apiOverrides;
    return *this;
}

Handler::Builder& Handler::Builder::SetProfileLanguageSettings(IProfileLanguageSettings& languageSettings) {
    _handler->_languageSettings = &languageSettings;
    return *this;
}

Handler::Builder& Handler::Builder::SetPlayerAccessGate(PlayerAccessGate& accessGate) {
    _handler->_accessGate = &accessGate;
    return *this;
}

// The access API and the gate are dereferenced here, so both must have been set on the builder.
// The listeners are added under the handler's raw pointer, which is the key Clean() later removes
// them by.
std::shared_ptr<Handler> Handler::Builder::Build() const {
    Handler* handler = _handler.get();
    IAccessApi& access = handler->_apiOverrides->AccessApi();
    access.OnPlayerAccessChanged.Add(handler, &Handler::OnPlayerAccessChanged);
    access.OnHalvaneUIShown.Add(handler, &Handler::OnHalvaneUIShown);
    access.OnHalvaneUIHidden.Add(handler, &Handler::OnHalvaneUIHidden);
    handler->_accessGate->Granted.Add(handler, &Handler::OnRequestGranted);
    return _handler;
}

void HalvaneSdkEventHandler::Clean() {
    IAccessApi& access = _apiOverrides->AccessApi();
    access.OnPlayerAccessChanged.RemoveAll(this);
    access.OnHalvaneUIShown.RemoveAll(this);
    access.OnHalvaneUIHidden.RemoveAll(this);
    _accessGate->Granted.RemoveAll(this);
}

// Without a local config the answer is false, so the save files are kept.
bool HalvaneSdkEventHandler::ShouldDeleteAllLocalSaveFilesOnSignOut() {
    const app::SharedAppConfig* config = app::SharedAppConfig::LocalConfig();
    return config && config->GameConfig.DeleteAllLocalSaveFilesOnSignOut;
}

void HalvaneSdkEventHandler::OnPlayerAccessChanged(const PlayerAccessEvent& accessEvent) {
    // A sign-out has no profile to read, so the caches are left alone then. The refresh comes
    // before the gate's verdict, so even a change from a profile to itself updates the cache and
    // the language.
    const bool isCached = accessEvent.Current && UpdateCaches();
    bool isChanged = false;
    // The gate passes the ids to its callbacks, which fill in `isChanged`: "A" to "A" leaves it
    // false and ends here, while "A" to "B" or "A" to none goes on.
    _accessGate->OnPlayerAccessChanged(IdOf(accessEvent.Previous), IdOf(accessEvent.Current), isChanged);
    if (!isChanged) return;

    if (accessEvent.EventType() == PlayerAccessEventType::AccessLost) {
        // Without this, a sign-in still waiting for its profile would be announced by the next
        // grant although that player has left.
        _unannounced.reset();
        OnAccessLost();
        return;
    }
    // To a game that has not heard of the sign-in, a switch after it is still the sign-in.
    if (_unannounced != PlayerAccessEventType::AccessGained) _unannounced = accessEvent.EventType();
    AnnounceNewPlayer(isCached);
}

// Most useful after a failed profile read: the caches are read again and the waiting news goes
// out. A grant with nothing waiting is ignored.
void HalvaneSdkEventHandler::OnRequestGranted() {
    if (_unannounced) AnnounceNewPlayer(UpdateCaches());
}

void HalvaneSdkEventHandler::AnnounceNewPlayer(bool isCached) {
    // Told now, the game would load and sync the previous player's data as the new one's.
    if (!isCached) {
        // `_unannounced` stays set, so the grant that answers this request leads back here through
        // OnRequestGranted().
        _accessGate->RequestAccess();
    } else if (std::exchange(_unannounced, std::nullopt) == PlayerAccessEventType::AccessGained) {
        // The exchange in the condition has already emptied `_unannounced`, so a listener that
        // sets off another grant does not cause a second announcement.
        OnAccessGained();
    } else {
        OnPlayerSwitched();
    }
}

bool HalvaneSdkEventHandler::UpdateCaches() {
    const auto profile = _apiOverrides->ProfilesApi().GetCurrentProfile();
    // On an error nothing is written, so the cache keeps the earlier profile and the caller must
    // hold back the announcement.
    if (profile.Error) return false;
    _sdkCache->SetCachedProfile(profile.Data);
    _languageSettings->SetPreferredLanguage(profile.Data->PreferredLanguage);
    // The language code is stored first; passing false queues the reload of the texts instead of
    // running it in the middle of this event.
    _languageSettings->ChangeGameLanguage(false);
    _sdkCache->CacheHalvaneInfo(*profile.Data, _accessGate->LastHalvaneUIShownTimestamp());
    return true;
}

void HalvaneSdkEventHandler::OnAccessGained() {
    // Settings are reloaded before the event so that listeners already find the new player's
    // values.
    ReloadSettings();
    OnAccessNew.Invoke();
}

void HalvaneSdkEventHandler::OnPlayerSwitched() {
    ReloadSettings();
    OnProfileSwitched.Invoke();
}

void HalvaneSdkEventHandler::OnAccessLost() {
    // Before the first access request a sign-out has no effect here: no files are deleted and no
    // event is raised.
    if (_accessGate->RequestCount() < 1) return;
    app::PrefsManager::SetHasDownloadedCloudSaveOnce(false);
    if (ShouldDeleteAllLocalSaveFilesOnSignOut()) player::LocalUser::DeleteAllSaveFiles();
    _accessGate->RequestAccess();
    OnAccessFailed.Invoke();
}

void HalvaneSdkEventHandler::OnHalvaneUIShown() {
    _accessGate->OnHalvaneUiShown(static_cast<float>(engine::Time::RealNow()));
    OnHalvaneUIVisibleCallbacks.Invoke();
}

// The handle is read again only if it was last updated no later than the UI was shown. Shown at 12
// and updated at 10, it is read; updated at 15, it is not. On an error the old handle stays.
void HalvaneSdkEventHandler::OnHalvaneUIHidden() {
    // The player may have renamed the profile in that UI.
    if (_sdkCache->LastPlayerHandleUpdateTimestamp() <= _accessGate->LastHalvaneUIShownTimestamp()) {
        const auto profile = _apiOverrides->ProfilesApi().GetCurrentProfile();
        if (!profile.Error) _sdkCache->UpdatePlayerHandle(profile.Data->Handle);
    }
    OnHalvaneUIHiddenCallbacks.Invoke();
}

}  // namespace sdk
