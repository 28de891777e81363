/*
 * Carries the game's support calls to the Helpshift Java SDK, or to log lines where Java is not
 * available. The first GetInstance call picks the adapter, installs it and hands it a listener;
 * later calls share that instance until the engine quits. The components call Login, Logout and
 * ShowFAQs on it, while the SDK's session events come back through a Java proxy to the listener.
 * Users and configurations cross to Java as JSON text.
 */
#include "engagement/support/helpshift_adapter.h"

#include "app/config/feature_keys.h"
#include "app/config/shared_app_config.h"
#include "engine/app/application.h"
#include "engine/app/settings.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "player/profile/local_user.h"
#include "sdk/access/access_api.h"
#include "sdk/identity/halvane_sdk_center.h"
#include "sdk/identity/halvane_sdk_event_bridge.h"

namespace engagement {
namespace {

using engine::JavaArguments;
using engine::JavaObject;

/// Portrait 0, landscape 1.
constexpr int Landscape = 1;

std::unique_ptr<HelpshiftAdapter>& Instance() {
    static std::unique_ptr<HelpshiftAdapter> instance;
    return instance;
}

bool IsBlank(std::string_view text) {
    return engine::Trim(text).empty();
}

std::string Dump(const core::JsonMap& map) {
    return core::Json(map).Dump();
}

sdk::IAccessApi* AccessApi() {
    return sdk::HalvaneSdkCenter::Current ? &sdk::HalvaneSdkCenter::Current->AccessApi() : nullptr;
}

}  // namespace

// A user with neither id nor name gives an empty map; text made of whitespace counts as blank too.
core::JsonMap HelpshiftUser::ToDictionary() const {
    core::JsonMap map;
    if (!IsBlank(userId)) map.Set("userId", userId);
    if (!IsBlank(userName)) map.Set("userName", userName);
    return map;
}

// Takes the map by value and gives it back as the result, so that calls can nest as in
// BuildAndroid.
core::JsonMap ConfigMapBuilder::SetInAppNotificationsEnabled(core::JsonMap map, bool enabled) {
    map.Set("enableInAppNotification", enabled);
    return map;
}

core::JsonMap ConfigMapBuilder::SetOrientation(core::JsonMap map, int orientation) {
    map.Set("screenOrientation", orientation);
    return map;
}

core::JsonMap ConfigMapBuilder::BuildAndroid() {
    return SetOrientation(SetInAppNotificationsEnabled(Create(), true), Landscape);
}

// The access API is looked up anew for each event, because there may be no current SDK center; the
// event is then dropped. Names other than these two change nothing.
void HelpshiftEventsListener::HandleHelpshiftEvent(const std::string& eventName, const std::string& /*eventData*/) {
    sdk::IAccessApi* access = AccessApi();
    if (!access) return;
    if (eventName == "helpshiftSessionStarted") access->HideHalvaneAccessButton();
    if (eventName == "helpshiftSessionEnded") access->ShowHalvaneAccessButton();
}

void HelpshiftEventsListener::AuthenticationFailedForUser(const std::string& reason) {
    engine::LogError("[Helpshift] Authentication Failed for reason {}", reason);
}

HelpshiftAdapter& HelpshiftAdapter::GetInstance() {
    std::unique_ptr<HelpshiftAdapter>& instance = Instance();
    if (!instance) {
        if (engine::Java::IsAvailable()) {
            instance = std::make_unique<AndroidHelpshiftAdapter>();
        } else {
            instance = std::make_unique<NullHelpshiftAdapter>();
        }
        // The SDK belongs to this run of the engine.
        engine::Application::Quitting.Add([] { Instance().reset(); });
        // Install comes before the listener is handed over, so the SDK is set up by the time it
        // gets setHelpshiftEventsListener. The null adapter inherits an Install that does nothing.
        instance->Install();
        instance->SetHelpshiftEventsListener(std::make_shared<HelpshiftEventsListener>());
    }
    // The reference ends with the reset at quitting, so callers should fetch it anew rather than
    // keep it.
    return *instance;
}

bool HelpshiftAdapter::Login(const HelpshiftUser& user) {
    return _helpshiftSdk.Call<bool>("login", Dump(user.ToDictionary()));
}

void HelpshiftAdapter::Logout() {
    _helpshiftSdk.Call("logout");
}

void HelpshiftAdapter::ShowFAQs() {
    if (app::SharedAppConfig::IsFeatureOn(app::EnableFeatureConstants::HelpshiftCustomMetadata)) {
        // With the feature on, the profile id is nested as customMetadata, then HalvaneID; with it
        // off, nullptr is passed instead of JSON text.
        core::JsonMap metadata;
        metadata.Set("HalvaneID", player::LocalUser::GetHalvaneProfileId());
        core::JsonMap config;
        config.Set("customMetadata", core::Json(metadata));
        _helpshiftSdk.Call("showFAQs", Dump(config));
    } else {
        _helpshiftSdk.Call("showFAQs", nullptr);
    }
}

void HelpshiftAdapter::SetHelpshiftEventsListener(std::shared_ptr<HelpshiftEventsListener> eventsListener) {
    // The member is set first because both callbacks below copy it. Each copy shares ownership, so
    // the listener lives as long as the callbacks do, even if _listener is replaced later.
    _listener = std::move(eventsListener);
    _listenerProxy = JavaObject::Implement("com.helpshift.HelpshiftEventsListener");
    _listenerProxy.Define("onEventOccurred", [listener = _listener](const JavaArguments& call) {
        // The event name must be present as argument 0, while missing event data becomes an empty
        // string.
        listener->HandleHelpshiftEvent(call.Text(0), call.Count() > 1 ? call.Text(1) : "");
    });
    _listenerProxy.Define("onUserAuthenticationFailure",
                          [listener = _listener](const JavaArguments& call) { listener->AuthenticationFailedForUser(call.Text(0)); });
    _helpshiftSdk.Call("setHelpshiftEventsListener", _listenerProxy);
}

std::string AndroidHelpshiftAdapter::AndroidAppID() {
    return engine::Settings::Get("support.appId", "wrigglehall_platform_20261229");
}

std::string AndroidHelpshiftAdapter::DomainName() {
    return engine::Settings::Get("support.domain", "wrigglehall.support.example");
}

void AndroidHelpshiftAdapter::Install() {
    _helpshiftSdk.Call("install", AndroidAppID(), DomainName(), Dump(ConfigMapBuilder::BuildAndroid()));
}

bool NullHelpshiftAdapter::Login(const HelpshiftUser& /*user*/) {
    engine::LogInfo("[HelpshiftAdapter] Null Login behavior");
    return false;
}

void NullHelpshiftAdapter::Logout() {
    engine::LogInfo("[HelpshiftAdapter] Null Logout behavior");
}

void NullHelpshiftAdapter::ShowFAQs() {
    engine::LogInfo("[HelpshiftAdapter] Null ShowFAQs behavior");
}

void NullHelpshiftAdapter::SetHelpshiftEventsListener(std::shared_ptr<HelpshiftEventsListener> /*eventsListener*/) {
    engine::LogInfo("[NullHelpshiftAdapter] Null SetHelpshiftEventsListener behavior");
}

void HelpshiftSdkComponent::OnEnable() {
    // Called for its side effect: the adapter exists and is installed before the handlers below
    // are added.
    HelpshiftAdapter::GetInstance();
    sdk::HalvaneSdkEventBridge::OnAccessNew.Add(this, &HelpshiftSdkComponent::RefreshHelpshiftUser);
    sdk::HalvaneSdkEventBridge::OnProfileSwitched.Add(this, &HelpshiftSdkComponent::RefreshHelpshiftUser);
    sdk::HalvaneSdkEventBridge::OnAccessFailed.Add(this, &HelpshiftSdkComponent::OnAccessFailed);
}

void HelpshiftSdkComponent::OnDisable() {
    // The handlers are keyed by this component, so these calls take off what OnEnable added; left
    // in place, they would still run while it is disabled.
    sdk::HalvaneSdkEventBridge::OnAccessNew.RemoveAll(this);
    sdk::HalvaneSdkEventBridge::OnProfileSwitched.RemoveAll(this);
    sdk::HalvaneSdkEventBridge::OnAccessFailed.RemoveAll(this);
}

void HelpshiftSdkComponent::RefreshHelpshiftUser() {
    HelpshiftAdapter& adapter = HelpshiftAdapter::GetInstance();
    // Logout comes first so that the former player does not stay logged in when there is no center
    // to name a new one.
    adapter.Logout();
    const auto& center = sdk::HalvaneSdkCenter::Current;
    if (!center) return;
    // A missing id or handle becomes an empty string, which ToDictionary leaves out. The result of
    // the login is not used.
    adapter.Login({center->GetCachedProfileId().value_or(""), center->GetCachedPlayerHandle().value_or("")});
}

void HelpshiftSdkComponent::OnAccessFailed() {
    HelpshiftAdapter::GetInstance().Logout();
}

void HelpshiftAskUsButton::OnAskUsButtonPressed() {
    HelpshiftAdapter::GetInstance().ShowFAQs();
}

}  // namespace engagement
