#pragma once

#include <optional>
#include <string>

#include "engine/base/event.h"
#include "sdk/profiles/profile.h"

namespace sdk {

class IHalvaneSdkCache;

struct HalvaneErrorResponse {
    int code = 0;
    std::string message;

    static HalvaneErrorResponse FromHalvaneError(const HalvaneError& error) { return {error.code, error.message}; }
};

class OnAccessOkEventEmitter {
public:
    static inline engine::Event<> OnAccessOk;

    void Emit() const { OnAccessOk.Invoke(); }
};

/// What the game does about the outcome of an access request and about a change of player.
class IPlayerAccessCallbacks {
public:
    virtual ~IPlayerAccessCallbacks() = default;

    /// `timestamp` is when the SDK's UI was last shown.
    virtual void OnAccessGranted(const CurrentProfilePtr& profile, const OnAccessOkEventEmitter& onAccessOkEventEmitter,
                                 float timestamp) = 0;
    virtual void OnAccessFailed(const HalvaneErrorResponse& error) = 0;
    virtual void OnPlayerAccessChanged(const std::optional<std::string>& previousProfileId,
                                       const std::optional<std::string>& currentProfileId,
                                       bool& isPlayerAccessChanged) = 0;
};

enum class ExtendedPlayerAccessEventType {
    AlreadySignedIn,
    AccessLost,
    AccessGained,
    PlayerSwitched,
    SwitchedToSameProfile
};

/// Every grant refreshes the cache. The player is set up, and OnAccessOk raised, only by a grant that no change of
/// player came before: otherwise the event handler has done it.
class DefaultPlayerAccessCallbacks : public IPlayerAccessCallbacks {
public:
    explicit DefaultPlayerAccessCallbacks(IHalvaneSdkCache& sdkCache) : _sdkCache(sdkCache) {}

    void OnAccessGranted(const CurrentProfilePtr& profile, const OnAccessOkEventEmitter& onAccessOkEventEmitter,
                         float timestamp) override;
    void OnAccessFailed(const HalvaneErrorResponse& error) override;
    void OnPlayerAccessChanged(const std::optional<std::string>& previousProfileId,
                               const std::optional<std::string>& currentProfileId,
                               bool& isPlayerAccessChanged) override;

private:
    IHalvaneSdkCache& _sdkCache;
    std::optional<ExtendedPlayerAccessEventType> _lastPlayerAccessEventType;
};

}  // namespace sdk
