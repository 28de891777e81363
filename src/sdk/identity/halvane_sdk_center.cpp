/*
 * Waits for the SDK, then builds the cache, the services, the access gate and the event handler,
 * each from those before it. Queries and requests check whether their part exists yet, because the
 * game may call them during the wait. The gate is driven from here once per frame.
 */
#include "sdk/identity/halvane_sdk_center.h"

#include "player/profile/local_user.h"
#include "sdk/identity/halvane_api_overrides.h"
#include "sdk/identity/halvane_sdk_cache.h"
#include "sdk/identity/halvane_sdk_event_handler.h"
#include "sdk/identity/player_access_gate.h"
#include "sdk/identity/profile_language_settings.h"
#include "ui/localization/localization_helper.h"

namespace sdk {

void HalvaneSdkCenter::Awake() {
    // The first center stays. A later one, such as from a scene loaded again, removes its own
    // object and leaves Current alone.
    if (Current) {
        engine::Destroy(&Owner());
        return;
    }
    Current = this;
    Owner().KeepAcrossScenes();
}

void HalvaneSdkCenter::Start() {
    // Keeps a duplicate center from building a second cache, gate and handler.
    if (Current == this) StartRoutine(BuildOnceSdkExists());
}

Routine HalvaneSdkCenter::BuildOnceSdkExists() {
    while (!HalvaneGamesSdk::Instance) co_await engine::NextFrame();

    _sdkCache = std::make_shared<HalvaneSdkCache>();
    // Reads the installed SDK and fetches its services while it is constructed, so it must come
    // after the wait. The calls to AccessApi and ProfilesApi below go through it and would throw
    // if it were not set.
    _apiOverrides = std::make_shared<HalvaneApiOverrides>();
    _languageSettings = std::make_shared<ProfileLanguageSettings>();
    _playerAccessGate = PlayerAccessGate::Builder()
                            .SetAccessApi(AccessApi())
                            .SetProfilesApi(ProfilesApi())
                            .SetCallbacks(std::make_shared<DefaultPlayerAccessCallbacks>(*_sdkCache))
                            .Build();
    _sdkEventHandler = HalvaneSdkEventHandler::Builder()
                           .SetHalvaneSdkCache(*_sdkCache)
                           .SetHalvaneApiOverrides(*_apiOverrides)
                           .SetProfileLanguageSettings(*_languageSettings)
                           .SetPlayerAccessGate(*_playerAccessGate)
                           .Build();
    // Makes up for a request that came during the wait and could only set the flag. It runs last,
    // so that the event handler exists before the gate starts.
    if (_wantsAccess) RequestPlayerAccess();
}

void HalvaneSdkCenter::Update() {
    // Update also runs during the wait, when there is no gate yet.
    if (_playerAccessGate) _playerAccessGate->RetryIfDue();
}

void HalvaneSdkCenter::OnDestroy() {
    // A duplicate, or a center destroyed during the wait, has no handler to clean.
    if (_sdkEventHandler) _sdkEventHandler->Clean();
}

const IHalvaneApiOverrides& HalvaneSdkCenter::Overrides() const {
    if (!_apiOverrides) throw engine::NullReferenceError();
    return *_apiOverrides;
}

IAccessApi& HalvaneSdkCenter::AccessApi() const {
    return Overrides().AccessApi();
}

IProfilesApi& HalvaneSdkCenter::ProfilesApi() const {
    return Overrides().ProfilesApi();
}

IAchievementsApi& HalvaneSdkCenter::AchievementsApi() const {
    return Overrides().AchievementsApi();
}

void HalvaneSdkCenter::RequestPlayerAccess() {
    // Set before the gate is checked, so that a request without a gate is remembered for
    // BuildOnceSdkExists.
    _wantsAccess = true;
    if (_playerAccessGate) _playerAccessGate->RequestAccess();
}

CurrentProfilePtr HalvaneSdkCenter::GetCachedProfile() const {
    return _sdkCache ? _sdkCache->CachedProfile() : nullptr;
}

std::optional<std::string> HalvaneSdkCenter::GetCachedProfileId() const {
    const CurrentProfilePtr profile = GetCachedProfile();
    return profile ? std::optional(profile->PlayerID) : std::nullopt;
}

std::optional<std::string> HalvaneSdkCenter::GetCachedPlayerHandle() const {
    return _sdkCache ? _sdkCache->CachedHandle() : std::nullopt;
}

// The language settings go first, then the cached profile, then the system. If the settings have
// no language and the profile has "fr", the answer is "fr".
std::string HalvaneSdkCenter::GetProfileLanguageCode() const {
    if (_languageSettings) {
        if (const auto code = _languageSettings->GetPreferredLanguage()) return *code;
    }
    const CurrentProfilePtr profile = GetCachedProfile();
    if (profile && profile->PreferredLanguage) return *profile->PreferredLanguage;
    return ui::LocalizationHelper::GetSystemLanguageCode();
}

void HalvaneSdkCenter::ChangeGameLanguageImmediately() {
    if (_languageSettings) _languageSettings->ChangeGameLanguage(true);
}

bool HalvaneHelper::IsCorrectSaveFileLoaded() {
    // Current is checked first, since the question may come before any center has awoken.
    return HalvaneSdkCenter::Current && HalvaneSdkCenter::Current->GetCachedProfileId() == player::LocalUser::UserID();
}

}  // namespace sdk
