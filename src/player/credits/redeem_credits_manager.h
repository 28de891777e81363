#pragma once

#include "app/net/service.h"
#include "engine/scene/component.h"

namespace player {

/// Asks the back end for what support has granted the player, at the start and after a long pause, and publishes what
/// it gets as a RedeemCreditsCompleteEvent.
class RedeemCreditsManager : public engine::Component {
public:
    void CheckForClaimableCredits();

private:
    void Start() override;
    void OnApplicationPause(bool isPaused) override;

    static int RetryRedeemSecondsWait();
    static void OnRequestComplete(const app::Service::ServiceRequestInfo& requestInfo);
    Routine SetUp();
    void OnAccessTokenSet();

    Ref<app::Service> service;
    bool canCheckClaimableCredits = false;
    double lastClaimedTime = 0;
    bool isWaitingForLogin = false;

    DESCRIBE(RedeemCreditsManager, (Component), service)
};

}  // namespace player
