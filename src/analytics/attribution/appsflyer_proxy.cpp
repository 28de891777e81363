/*
 * Passes attribution calls to a Java class, and does nothing where Java isn't available. The
 * callback receiver and the mark of a first start are static, so short-lived proxies share them
 * and any of them can carry on where another stopped.
 */
#include "analytics/attribution/appsflyer_proxy.h"

#include "analytics/analytics_event.h"
#include "engine/app/settings.h"
#include "engine/java/java.h"
#include "engine/scene/component.h"

namespace analytics {

using engine::Java;

namespace {

engine::JavaObject NativeSdk() {
    return Java::Class("com.orvane.engineplugins.attribution.Attribution");
}

bool IsStopped() {
    return Java::IsAvailable() && NativeSdk().Call<bool>("isStopped");
}

}  // namespace

void AppsflyerProxy::Init(const std::string& playerId) const {
    if (!Java::IsAvailable()) return;
    const engine::JavaObject native = NativeSdk();
    if (!s_InitializedInternally) {
        native.Call("setIsDebug", IS_DEBUG_BUILD);
        native.Call("init", engine::Settings::Get(DEV_KEY));
    }
    // The player is set on every call, and on the first one before "start", so the SDK starts with
    // its player known. Init and "start" run once, until StaticInit clears the mark.
    native.Call("setCustomerUserId", playerId);
    if (!s_InitializedInternally) native.Call("start", s_ResponseReceiverName);
    // Undoes an earlier StopSdk, after the new player is in place.
    if (IsStopped()) native.Call("stop", false);
    s_InitializedInternally = true;
}

void AppsflyerProxy::StopSdk() const {
    if (Java::IsAvailable()) NativeSdk().Call("stop", true);
}

// Without Java this may still be true, as IsStopped is then false; LogEvent makes its own check.
bool AppsflyerProxy::ShouldLog() const {
    return _gamesSdk.IsTelemetryFeatureSupported() && !IsStopped();
}

void AppsflyerProxy::LogEvent(const AnalyticsEvent& event) const {
    if (!Java::IsAvailable()) return;
    core::JsonMap texts;
    for (const auto& [key, value] : event.EventData) texts.Set(key, value.ToText());
    NativeSdk().Call("sendEvent", event.Name, core::Json(std::move(texts)).Dump(), s_ResponseReceiverName);
}

void AppsflyerProxy::SetResponseReceiver(const engine::Component& component) {
    s_ResponseReceiverName = component.Name();
}

void AppsflyerProxy::DebugLog(const std::string& message) {
    engine::LogInfo("[AppsflyerProxy] {}", message);
}

void AppsflyerProxy::StaticInit() {
    s_ResponseReceiverName.clear();
    s_InitializedInternally = false;
}

}  // namespace analytics
