#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/base/event.h"
#include "sdk/access/player_access.h"
#include "sdk/base/result.h"
#include "sdk/identity/player_access_callbacks.h"

namespace sdk {

class IAccessApi;
class IProfilesApi;

/// Asks the SDK to let the player in and checks that the answer names its current profile. Each request ends in
/// exactly one callback, on the main thread. Nobody can play without access, so a failed request is made again.
class PlayerAccessGate : public engine::Object {
public:
    class Builder {
    public:
        Builder& SetAccessApi(IAccessApi& accessApi);
        Builder& SetProfilesApi(IProfilesApi& profilesApi);
        Builder& SetCallbacks(std::shared_ptr<IPlayerAccessCallbacks> callbacks);
        std::shared_ptr<PlayerAccessGate> Build() const { return _gate; }

    private:
        std::shared_ptr<PlayerAccessGate> _gate = std::make_shared<PlayerAccessGate>();
    };

    static constexpr int BlankPlayerIdError = -99999;
    static constexpr int OtherProfileError = -999999;
    static constexpr double RetrySeconds = 2;

    /// After the callbacks have handled a grant.
    engine::Event<> Granted;

    void RequestAccess();
    /// Repeats a failed request once its pause is over; the owner calls it every frame.
    void RetryIfDue();
    int RequestCount() const { return _requestCount; }

    void OnPlayerAccessChanged(const std::optional<std::string>& previousProfileId,
                               const std::optional<std::string>& currentProfileId, bool& isPlayerAccessChanged);
    void OnHalvaneUiShown(float timestamp) { _uiShownAt = timestamp; }
    float LastHalvaneUIShownTimestamp() const { return _uiShownAt; }

    static Result<std::string, HalvaneErrorResponse> ToResultOfPlayerIdString(const PlayerAccessInfo& info);
    Result<CurrentProfilePtr, HalvaneErrorResponse> ToResultOfCurrentProfile(const std::string& playerId) const;

private:
    void OnAnswer(const HalvaneResult<PlayerAccessInfo>& answer);
    void Grant(const CurrentProfilePtr& profile);
    void Fail(const HalvaneErrorResponse& error);

    IAccessApi* _accessApi = nullptr;
    IProfilesApi* _profilesApi = nullptr;
    std::shared_ptr<IPlayerAccessCallbacks> _callbacks;
    OnAccessOkEventEmitter _accessOkEventEmitter;
    float _uiShownAt = 0;
    int _requestCount = 0;
    std::optional<double> _retryAt;
};

}  // namespace sdk
