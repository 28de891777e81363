/*
 * Sends access requests and takes each answer through a chain of checks that ends in either
 * Grant() or Fail(). The answer must carry a player id that is not blank, and the profile read at
 * that moment must have the same id. A failure sets `_retryAt`, which RetryIfDue() polls; a new
 * request or a grant clears it. Player changes are passed straight to the callbacks.
 */
#include "sdk/identity/player_access_gate.h"

#include "engine/base/clock.h"
#include "engine/base/unicode.h"
#include "sdk/access/access_api.h"
#include "sdk/halvane_extensions.h"
#include "sdk/profiles/profiles_api.h"

namespace sdk {
namespace {

using IdResult = Result<std::string, HalvaneErrorResponse>;
using CheckedProfile = Result<CurrentProfilePtr, HalvaneErrorResponse>;

CheckedProfile RequireSamePlayer(const CurrentProfilePtr& profile, const std::string& playerId) {
    if (profile->PlayerID == playerId) return CheckedProfile::Success(profile);
    return CheckedProfile::Fail(
        {PlayerAccessGate::OtherProfileError, "PlayerAccessInfo.PlayerId is not the same as CurrentProfile.PlayerID"});
}

}  // namespace

PlayerAccessGate::Builder& PlayerAccessGate::Builder::SetAccessApi(IAccessApi& accessApi) {
    _gate->_accessApi = &accessApi;
    return *this;
}

PlayerAccessGate::Builder& PlayerAccessGate::Builder::SetProfilesApi(IProfilesApi& profilesApi) {
    _gate->_profilesApi = &profilesApi;
    return *this;
}

PlayerAccessGate::Builder& PlayerAccessGate::Builder::SetCallbacks(std::shared_ptr<IPlayerAccessCallbacks> callbacks) {
    _gate->_callbacks = std::move(callbacks);
    return *this;
}

void PlayerAccessGate::RequestAccess() {
    // Counted when sent, not when answered; the event handler uses the count to tell whether
    // access was ever asked for.
    ++_requestCount;
    // Stops RetryIfDue() from sending another request each frame while this one is waiting for its
    // answer.
    _retryAt.reset();
    // The answer may come after the gate is gone, so the lambda holds a checked reference and
    // drops the answer in that case.
    _accessApi->RequestPlayerAccess().Then([gate = Ref(this)](const HalvaneResult<PlayerAccessInfo>& answer) {
        if (gate) gate->OnAnswer(answer);
    });
}

void PlayerAccessGate::RetryIfDue() {
    // A failure at 10.0 sets the time to 12.0, so the first call at or after 12.0 repeats the
    // request. With no failure pending this does nothing.
    if (_retryAt && engine::Time::RealNow() >= *_retryAt) RequestAccess();
}

void PlayerAccessGate::OnAnswer(const HalvaneResult<PlayerAccessInfo>& answer) {
    // The first error skips the remaining checks and reaches Fail() once; the success step then
    // runs only if a checked profile came through.
    HalvaneExtensions::ToResult(answer)
        .MapError(HalvaneErrorResponse::FromHalvaneError)
        .BindValue(ToResultOfPlayerIdString)
        .BindValue([this](const std::string& playerId) { return ToResultOfCurrentProfile(playerId); })
        .MapError([this](const HalvaneErrorResponse& error) {
            Fail(error);
            return std::monostate();
        })
        .OnSuccess([this](const CurrentProfilePtr& profile) { Grant(profile); });
}

void PlayerAccessGate::Grant(const CurrentProfilePtr& profile) {
    // With two requests under way, one may have failed before this grant; its planned retry is no
    // longer needed.
    _retryAt.reset();
    _callbacks->OnAccessGranted(profile, _accessOkEventEmitter, _uiShownAt);
    // Raised last because listeners count on the callbacks having already refreshed the cache.
    Granted.Invoke();
}

void PlayerAccessGate::Fail(const HalvaneErrorResponse& error) {
    engine::LogWarning("Player access failed ({}): {}", error.code, error.message);
    _retryAt = engine::Time::RealNow() + RetrySeconds;
    _callbacks->OnAccessFailed(error);
}

void PlayerAccessGate::OnPlayerAccessChanged(const std::optional<std::string>& previousProfileId,
                                             const std::optional<std::string>& currentProfileId,
                                             bool& isPlayerAccessChanged) {
    _callbacks->OnPlayerAccessChanged(previousProfileId, currentProfileId, isPlayerAccessChanged);
}

IdResult PlayerAccessGate::ToResultOfPlayerIdString(const PlayerAccessInfo& info) {
    // An empty id also counts as blank, since the test holds for an empty range. Decoding first
    // lets multi-byte characters be tested whole.
    if (std::ranges::all_of(engine::DecodeUtf8(info.PlayerId), engine::IsWhiteSpace)) {
        return IdResult::Fail({BlankPlayerIdError, "PlayerAccessInfo.PlayerId is either null or whitespace"});
    }
    return IdResult::Success(info.PlayerId);
}

CheckedProfile PlayerAccessGate::ToResultOfCurrentProfile(const std::string& playerId) const {
    return HalvaneExtensions::ToResult(_profilesApi->GetCurrentProfile())
        .MapError(HalvaneErrorResponse::FromHalvaneError)
        .BindValue(RequireSamePlayer, playerId);
}

}  // namespace sdk
