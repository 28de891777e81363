/*
 * Keeps the last player's id and handle in the preferences, and the handle also in memory with the
 * time it was taken. That time decides whether CacheHalvaneInfo passes a handle on to
 * UpdatePlayerHandle.
 */
#include "sdk/identity/halvane_sdk_cache.h"

#include "analytics/log_manager.h"
#include "app/auth/user_identity.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/storage/preferences.h"

namespace sdk {
namespace {

using engine::Preferences;

std::optional<std::string> StoredText(const char* key) {
    return Preferences::HasKey(key) ? std::optional(Preferences::GetString(key)) : std::nullopt;
}

}  // namespace

void HalvaneSdkCache::CacheHalvaneInfo(const Profile& profile, float timestamp) {
    // An id never stored also counts as different. Writing the new player's handle here makes
    // UpdatePlayerHandle find it unchanged, so a switch of players is not logged as a change of
    // name.
    if (StoredText(HalvanePrefsConstants::HALVANE_UDID) != profile.PlayerID) {
        Preferences::SetString(HalvanePrefsConstants::HALVANE_UDID, profile.PlayerID);
        Preferences::SetString(HalvanePrefsConstants::HALVANE_HANDLE, profile.Handle);
    }
    if (timestamp > _handleUpdatedAt) UpdatePlayerHandle(profile.Handle);
    Preferences::Save();
    app::UserIdentity::RefreshUdid();
}

void HalvaneSdkCache::UpdatePlayerHandle(const std::string& playerGameHandle) {
    engine::LogInfo("[HalvaneSdkCache] UpdatePlayerHandle: {}", playerGameHandle);
    const auto stored = StoredText(HalvanePrefsConstants::HALVANE_HANDLE);
    _handle = playerGameHandle.empty() ? stored : playerGameHandle;
    if (_handle != stored) {
        Preferences::SetString(HalvanePrefsConstants::HALVANE_HANDLE, playerGameHandle);
        if (analytics::LogManager::SharedInstance) {
            analytics::LogManager::SharedInstance->LogPlayerNameChange(playerGameHandle);
        }
    }
    // Stamped even if the handle stayed the same, so one showing of the UI is not handled twice.
    _handleUpdatedAt = static_cast<float>(engine::Time::RealNow());
}

}  // namespace sdk
