/*
 * Finds the udid in three places in turn: memory, the preferences, then the SDK's cached profile
 * id, which is copied to the preferences once found. The copy in memory is used until RefreshUdid
 * replaces it.
 */
#include "app/auth/user_identity.h"

#include "app/auth/authentication_manager.h"
#include "engine/base/strings.h"
#include "engine/java/java.h"
#include "engine/storage/preferences.h"
#include "sdk/identity/halvane_sdk_cache.h"
#include "sdk/identity/halvane_sdk_center.h"

namespace app {

std::string UserIdentity::UniqueIdentifier() {
    if (!_uniqueIdentifier.empty()) return _uniqueIdentifier;
    if (!AuthenticationManager::IsRemoteFeaturesEnabled()) return "00000000-0000-0000-0000-000000000000";
    RefreshUdid();
    return _uniqueIdentifier;
}

void UserIdentity::RefreshUdid() {
    _uniqueIdentifier = engine::Preferences::GetString(sdk::HalvanePrefsConstants::HALVANE_UDID);
    // A stored id wins and the SDK is not asked. One of only spaces counts as missing.
    if (!engine::Trim(_uniqueIdentifier).empty()) return;

    const auto& center = sdk::HalvaneSdkCenter::Current;
    _uniqueIdentifier = center ? center->GetCachedProfileId().value_or("") : "";
    // Nothing is stored for an empty id, so the next UniqueIdentifier() searches again.
    if (_uniqueIdentifier.empty()) return;
    engine::Preferences::SetString(sdk::HalvanePrefsConstants::HALVANE_UDID, _uniqueIdentifier);
}

std::optional<std::string> UserIdentity::GetAndroidUdid() {
    try {
        return engine::Java::Class("com.orvane.engineplugins.identity.AndroidIdentity")
            .Call<std::optional<std::string>>("getUniqueIdentifier");
    } catch (const engine::JavaException&) {
        return std::nullopt;
    }
}

}  // namespace app
