/*
 * Reports events to the attribution SDK and keeps that SDK in step with the signed-in player. Each
 * operation builds a fresh proxy, and events are dropped if there is no games SDK or the proxy's
 * ShouldLog refuses. The component listens to the sign-in events while enabled, and restarts or
 * stops the SDK as they arrive.
 */
#include "analytics/attribution/attribution.h"

#include "analytics/attribution/appsflyer_proxy.h"
#include "analytics/events/vocabulary.h"
#include "engine/storage/preferences.h"
#include "player/profile/local_user.h"
#include "sdk/identity/halvane_sdk_center.h"
#include "sdk/identity/halvane_sdk_event_handler.h"

namespace analytics {

using engine::Preferences;
using sdk::HalvaneSdkCenter;
using sdk::HalvaneSdkEventHandler;

namespace {

/// Nothing until the games SDK is there.
std::optional<AppsflyerProxy> Proxy() {
    if (!sdk::HalvaneGamesSdk::Instance) return std::nullopt;
    return AppsflyerProxy(*sdk::HalvaneGamesSdk::Instance);
}

std::optional<std::string> CachedPlayerId() {
    return HalvaneSdkCenter::Current ? HalvaneSdkCenter::Current->GetCachedProfileId() : std::nullopt;
}

void SendIfAllowed(const AnalyticsEvent& event) {
    if (const auto proxy = Proxy(); proxy && proxy->ShouldLog()) proxy->LogEvent(event);
}

void SendAboutPlayer(std::string eventName) {
    SendIfAllowed({std::move(eventName), AnalyticsCategory::HalvaneAppsflyer, {{"playerID", CachedPlayerId()}}});
}

/// Without a player it stays stopped.
void RestartForPlayer() {
    const auto proxy = Proxy();
    if (!proxy) return;
    // Stopping comes first, so without a cached player the SDK is left stopped. With one, Init
    // sets the new player and then lifts the stop.
    proxy->StopSdk();
    if (const auto playerId = CachedPlayerId()) proxy->Init(*playerId);
}

}  // namespace

void AppsflyerAnalyticsNetwork::Init() {
    if (Preferences::HasKey(FIRST_LAUNCH_FLAG)) return;
    player::LocalUser::TryAddPendingAction(this, &AppsflyerAnalyticsNetwork::LogFirstAppOpen);
    // The flag is saved as soon as the report is queued, not when it is sent, so later launches
    // return at the check above.
    Preferences::SetInt(FIRST_LAUNCH_FLAG, 1);
    Preferences::Save();
}

void AppsflyerAnalyticsNetwork::LogEventImpl(AnalyticsEvent event, double /*customerValueIncrease*/) {
    // IsLoggingEnabled governs the events that come through here; the first opening and the login
    // go straight to SendIfAllowed.
    if (IsLoggingEnabled) SendIfAllowed(event);
}

void AppsflyerAnalyticsNetwork::LogFirstAppOpen() {
    SendAboutPlayer("First_app_open");
}

void AppsflyerSdkComponent::Awake() {
    AppsflyerProxy::SetResponseReceiver(*this);
}

void AppsflyerSdkComponent::OnEnable() {
    HalvaneSdkEventHandler::OnAccessNew.Add(this, &AppsflyerSdkComponent::OnAccessNew);
    HalvaneSdkEventHandler::OnAccessFailed.Add(this, &AppsflyerSdkComponent::OnAccessFailed);
    HalvaneSdkEventHandler::OnProfileSwitched.Add(this, &AppsflyerSdkComponent::OnProfileSwitched);
}

void AppsflyerSdkComponent::OnDisable() {
    HalvaneSdkEventHandler::OnAccessNew.RemoveAll(this);
    HalvaneSdkEventHandler::OnAccessFailed.RemoveAll(this);
    HalvaneSdkEventHandler::OnProfileSwitched.RemoveAll(this);
}

void AppsflyerSdkComponent::OnAccessNew() {
    // The restart must come before the login event: while the SDK is stopped, ShouldLog is false
    // and the event would be dropped.
    RestartForPlayer();
    SendAboutPlayer("af_login");
}

void AppsflyerSdkComponent::OnAccessFailed() {
    if (const auto proxy = Proxy()) proxy->StopSdk();
}

void AppsflyerSdkComponent::OnProfileSwitched() {
    RestartForPlayer();
}

}  // namespace analytics
