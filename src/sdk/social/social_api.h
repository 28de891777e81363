#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/describe/describe.h"
#include "engine/java/java.h"
#include "sdk/base/halvane_event.h"
#include "sdk/profiles/profile.h"

namespace sdk {

enum class PresenceStatus { Online, Offline };
DESCRIBE_ENUM(PresenceStatus, Online, Offline)

struct PresenceInfo {
    std::string PlayerID;
    PresenceStatus Status = PresenceStatus::Offline;
    bool IsPlayingSameGame = false;

    std::string ToString() const;
};

/// Exactly one of the two is set.
struct PresenceInfoResult {
    std::optional<HalvaneError> Error;
    std::optional<sdk::PresenceInfo> PresenceInfo;
};

/// Reads the messages of the social channel; one that is empty, unreadable or without a player id gives nothing.
class SocialEventParser {
public:
    static std::optional<Profile> ProfileFromEventMsg(std::string_view eventMsg);
    static std::optional<PresenceInfo> PresenceFromEventMsg(std::string_view eventMsg);
    static PresenceStatus MapPresenceStatus(std::string_view text);
};

/// Friends, blocks and presence. So far the SDK only listens: there is nothing to ask of it.
class ISocialApi {
public:
    virtual ~ISocialApi() = default;
};

/// The social event channel of a mobile platform.
class SocialApi : public ISocialApi {
public:
    /// Callable from any thread.
    void AddSocialEvent(std::string_view hvEvent);
    void Tick() { DispatchSocialEventsToGameApp(); }

private:
    void DispatchSocialEventsToGameApp();
    void EmitFriendAddedEvent(const std::optional<Profile>& profile) const;
    void EmitFriendRemovedEvent(const std::optional<Profile>& profile) const;
    void EmitPresenceUpdatedEvent(const std::optional<PresenceInfo>& presence) const;
    void EmitBlockAddedEvent(const std::optional<Profile>& profile) const;
    void EmitBlockRemovedEvent(const std::optional<Profile>& profile) const;

    std::function<void(const PresenceInfo&)> OnPresenceUpdated;
    std::function<void(const Profile&)> OnFriendAdded;
    std::function<void(const Profile&)> OnFriendRemoved;
    std::function<void(const Profile&)> OnBlockAdded;
    std::function<void(const Profile&)> OnBlockRemoved;
    HalvaneEventQueue eventQueue;
};

class AndroidSocialApi : public SocialApi {
public:
    explicit AndroidSocialApi(engine::JavaObject sdk) : hvgSdk(std::move(sdk)) {}

private:
    engine::JavaObject hvgSdk;
};

class NoOpSocialApi : public ISocialApi {};

}  // namespace sdk
