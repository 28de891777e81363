#pragma once

#include <string_view>

#include "engine/java/java.h"
#include "sdk/base/halvane_event.h"
#include "sdk/profiles/profile.h"

namespace sdk {

/// Names the current player. Nothing is cached: each call asks the platform.
class IProfilesApi {
public:
    virtual ~IProfilesApi() = default;

    virtual HalvaneResult<CurrentProfilePtr> GetCurrentProfile() = 0;
};

class ProfilesEventParser {
public:
    /// Nothing for a message that is empty, unreadable or without a player id.
    static std::optional<Profile> ProfileFromEventMsg(std::string_view eventMsg);
};

/// The profile event channel of a mobile platform.
class ProfilesApi : public IProfilesApi {
public:
    /// Callable from any thread.
    void AddProfileEvent(std::string_view hvEvent);
    void Tick() { DispatchProfileEventsToGameApp(); }

private:
    void DispatchProfileEventsToGameApp();
    void EmitProfileChangedEvent(const std::optional<Profile>& profile) const;

    std::function<void(const Profile&)> OnProfileUpdated;
    HalvaneEventQueue eventQueue;
};

class AndroidProfilesApi : public ProfilesApi {
public:
    explicit AndroidProfilesApi(engine::JavaObject sdk) : hvgSdk(std::move(sdk)) {}

    HalvaneResult<CurrentProfilePtr> GetCurrentProfile() override;

private:
    engine::JavaObject hvgSdk;
};

class NoOpProfilesApi : public IProfilesApi {
public:
    NoOpProfilesApi();

    HalvaneResult<CurrentProfilePtr> GetCurrentProfile() override;

private:
    CurrentProfilePtr _editorCurrentProfile;
};

}  // namespace sdk
