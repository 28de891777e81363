#pragma once

#include <optional>
#include <string>

#include "sdk/profiles/profile.h"

namespace sdk {

struct HalvanePrefsConstants {
    static constexpr const char* HALVANE_UDID = "last_logged_halvane_id";
    static constexpr const char* HALVANE_HANDLE = "last_logged_halvane_handle";
};

/// The profile that had access last. Timestamps are seconds of real time since launch.
class IHalvaneSdkCache {
public:
    virtual ~IHalvaneSdkCache() = default;

    virtual CurrentProfilePtr CachedProfile() const = 0;
    virtual void SetCachedProfile(CurrentProfilePtr profile) = 0;
    virtual std::optional<std::string> CachedHandle() const = 0;
    virtual float LastPlayerHandleUpdateTimestamp() const = 0;
    /// Stores who it is and tells the login. The handle is taken if the SDK's UI was shown, at `timestamp`, since it
    /// was last taken.
    virtual void CacheHalvaneInfo(const Profile& profile, float timestamp) = 0;
    /// An empty handle gives way to the stored one.
    virtual void UpdatePlayerHandle(const std::string& playerGameHandle) = 0;
};

class HalvaneSdkCache : public IHalvaneSdkCache {
public:
    CurrentProfilePtr CachedProfile() const override { return _profile; }
    void SetCachedProfile(CurrentProfilePtr profile) override { _profile = std::move(profile); }
    std::optional<std::string> CachedHandle() const override { return _handle; }
    float LastPlayerHandleUpdateTimestamp() const override { return _handleUpdatedAt; }
    void CacheHalvaneInfo(const Profile& profile, float timestamp) override;
    void UpdatePlayerHandle(const std::string& playerGameHandle) override;

private:
    CurrentProfilePtr _profile;
    std::optional<std::string> _handle;
    float _handleUpdatedAt = 0;
};

}  // namespace sdk
