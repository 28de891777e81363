/*
 * Asks the server for claimable credits and broadcasts a non-empty answer as an event. Checks
 * start at the end of the first frame, on return from a pause, and when an access token arrives
 * after a check that found none. They all pass through CheckForClaimableCredits, which applies the
 * shared conditions and fills in the request. An error or an empty reply ends the round, and the
 * next trigger starts another.
 */
#include "player/credits/redeem_credits_manager.h"

#include "app/auth/access_token.h"
#include "app/auth/authentication_manager.h"
#include "app/auth/user_identity.h"
#include "app/config/shared_app_config.h"
#include "app/context/application_info.h"
#include "app/context/log.h"
#include "app/net/server_reply.h"
#include "app/net/server_response_parser.h"
#include "engine/base/clock.h"
#include "player/credits/credits_info.h"

namespace player {
namespace {

constexpr std::string_view Tag = "RedeemCreditsManager";

struct ClaimableCredits : app::ServerObjectInfo {
    std::vector<CreditsInfo> result;

    DESCRIBE(ClaimableCredits, (app::ServerObjectInfo), result)
};

}  // namespace

void RedeemCreditsManager::Start() {
    app::AccessToken::OnCurrentAccessTokenSet.Add(this, &RedeemCreditsManager::OnAccessTokenSet);
    StartRoutine(SetUp());
}

void RedeemCreditsManager::OnAccessTokenSet() {
    // The flag is up only after a check that found no token, so a token that merely replaces
    // another starts no request.
    if (isWaitingForLogin) CheckForClaimableCredits();
}

Routine RedeemCreditsManager::SetUp() {
    // Until this frame has ended, canCheckClaimableCredits turns every check away; the one below
    // makes up for them.
    co_await engine::EndOfFrame();
    canCheckClaimableCredits = true;
    CheckForClaimableCredits();
}

void RedeemCreditsManager::OnApplicationPause(bool isPaused) {
    // With an interval of 60 and a request sent at 1000, a return at 1030 does nothing and one at
    // 1060 asks again. Only this path is limited; the first check and the one after a login are
    // not.
    if (!isPaused && engine::Time::RealNow() - lastClaimedTime >= RetryRedeemSecondsWait()) CheckForClaimableCredits();
}

int RedeemCreditsManager::RetryRedeemSecondsWait() {
    return app::SharedAppConfig::Tuning().RedeemCreditsRequestLimitInterval;
}

void RedeemCreditsManager::CheckForClaimableCredits() {
    if (!canCheckClaimableCredits || !app::AuthenticationManager::IsRemoteFeaturesEnabled()) return;
    // The back end hands credits over only to their owner's login, so until there is one the check waits for it.
    const auto token = app::AccessToken::CurrentAccessToken();
    isWaitingForLogin = !token;
    if (!token) return;
    // Taken when the request is sent, so one that fails also starts the wait.
    lastClaimedTime = engine::Time::RealNow();
    app::Log::Verbose("RedeemCredits", "Request for credits...");
    service->SetQueryItem("appName", app::ApplicationInfo::RedeemCreditsAppName());
    service->SetQueryItem("uid", app::UserIdentity::UniqueIdentifier());
    service->SetQueryItem("ovUserId", token->UserId);
    service->SetQueryItem("authToken", token->TokenString);
    service->Execute(OnRequestComplete);
}

void RedeemCreditsManager::OnRequestComplete(const app::Service::ServiceRequestInfo& requestInfo) {
    if (const auto& error = requestInfo.Error) {
        return app::Log::Verbose(Tag, fmt::format("Code:{0}, Message:{1}", error->Code, error->Message));
    }
    const auto reply = app::ObjectServerResponseParser<ClaimableCredits>(requestInfo.ResponseData()).GetResponse();
    if (!reply) return;
    if (reply->error) return app::Log::Verbose(Tag, "Redeem failed: " + reply->error->message);
    if (reply->result.empty()) return;

    app::Log::Verbose(Tag, fmt::format("Redeem complete: {}", reply->result.size()));
    RedeemCreditsCompleteEvent event;
    event.Credits = reply->result;
    app::GlobalObserver::NotifyObservers(event);
}

}  // namespace player
