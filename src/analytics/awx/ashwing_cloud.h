#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "analytics/awx/egress_failure_policy.h"
#include "analytics/awx/endpoints.h"
#include "analytics/awx/event_builder.h"
#include "analytics/awx/schema.h"
#include "analytics/awx/session_man.h"
#include "core/runtime/asset_singleton.h"
#include "core/runtime/events.h"
#include "core/text/serial_version.h"

namespace analytics::awx {

class LogQueue;

enum class PushDeliveryStyle { Disabled, Quietly, Prominently };

struct PushDeliveryStyles {
    static const char* ToValue(PushDeliveryStyle style);
};

/// The client of our own analytics service. The preloaded asset holds its settings, and the rest is static. It starts
/// by itself and follows the app's focus: callers only log events and set dimensions.
class AshwingCloud : public core::AssetSingleton<AshwingCloud> {
public:
    /// The controls that a game seldom needs.
    class Advanced;

    static constexpr char ApiKeySetting[] = "analytics.apiKey";
    static constexpr core::TimeInterval DEFAULT_UPLOAD_INTERVAL = core::TimeSpan(0, 0, 45);
    static constexpr core::TimeInterval DEFAULT_MULTITASK_GRACE = core::TimeSpan(0, 1, 0);
    static constexpr core::TimeInterval DEFAULT_GEOIP_GRACE = core::TimeSpan(30 * 24, 0, 0);
    /// Seconds for the geo-IP lookup.
    static constexpr int DEFAULT_WWW_TIMEOUT = 30;
    static constexpr PushDeliveryStyle DEFAULT_PN_STYLE = PushDeliveryStyle::Prominently;

    /// The addresses and the key come from the settings, unless the asset's file has its own.
    AshwingCloud();

    /// An event with a template starts from that, and adds its attributes to a template that has some.
    static void LogEvent(const std::string& eventName, core::JsonMap attributes = {});
    static DimensionMap& Dimensions() { return Schema::Dimensions(); }
    static void NotifyPushPreference(PushDeliveryStyle style) { s_PushStyle = style; }
    static void SendLogsNow(EgressFailurePolicy policy = EgressFailurePolicy::Default);

    /// A clone of the template of the name `basedOn`, or a new builder if there is none.
    static EventBuilder BuildEvent(const std::string& eventName, const std::string& basedOn = "");
    static EventBuilder BuildEvent(const std::string& eventName, const EventBuilder& basedOn);
    /// Makes the template if it is missing.
    static EventBuilder GetEventTemplate(const std::string& eventName);
    static bool DeleteEventTemplate(const std::string& eventName) { return s_TemplateEvents.erase(eventName) > 0; }

    static const std::string& AppBundleID() { return s_AppID; }
    static const std::string& APIKey() { return s_APIKey; }
    /// Holds the session file and the spill folder.
    static std::filesystem::path DataDirectory();
    static core::SerialVersion ClientVersion();
    static bool IsReadyToUpload() { return s_ReadyToUpload; }
    static PushDeliveryStyle PushStyle() { return s_PushStyle; }
    static core::TimeInterval RuntimeUploadInterval();
    static const awx::Endpoints& Endpoints() { return s_Endpoints; }
    static awx::SessionMan& SessionMan() { return s_SessionMan; }
    /// The logs that wait to be sent.
    static Logs LogQueue();

    // For the client's other classes. Without a queue, a call that is no retry is made again in the next frame.
    static void ReceiveLogEvent(const EventBuilder& builder, bool isRetry);
    static void BackFillSchemaValue(const std::string& key, const core::Json& value, bool isRetry);
    static void ReceiveEventTemplate(const EventBuilder& builder);
    static void NotifyLogsSent();

    /// Forgets what an earlier engine of this process left behind.
    static void StaticInit();
    /// Subscribes to the application's notices, before the first scene.
    static void SetupStaticEvents();

    void OnEnable() override;
    void OnValidate() override;

private:
    static void OnFocusChanged(bool isFocused);
    static void AfterMultitaskIn();
    static void BeforeMultitaskOut();
    static void OnLowMemory();
    static void OnQuitting();

    /// Runs `work` if collection is on and there is a queue. An exception is reported as non-fatal.
    static void WithQueue(const std::function<void(awx::LogQueue&)>& work);
    static void ForgetQueue();

    /// `squelch` leaves out the warning that it was done before.
    void SetupAPIRequirements(bool squelch);
    bool CheckAPIRequirements() const;
    void RefreshLogQueueConfig() const;

    static inline bool s_DisableLocalCollection = false;
    static inline bool s_ReadyToUpload = false;
    static inline std::string s_APIKey;
    static inline std::string s_AppID;
    static inline PushDeliveryStyle s_PushStyle = DEFAULT_PN_STYLE;
    static inline awx::SessionMan s_SessionMan;
    static inline awx::Endpoints s_Endpoints;
    static inline std::shared_ptr<awx::LogQueue> s_LogQueue;
    static inline std::map<std::string, EventBuilder> s_TemplateEvents;

    core::SerialVersion m_ClientVersion;
    /// Empty, or beginning with "-", stands for the project's identifier.
    std::string m_AppBundleID;
    std::string m_APIKey;
    bool m_AutoInitialize = true;
    bool m_AutoLoadLogsFromDisk = true;
    bool m_AutoStartRuntimeUploading = true;
    core::TimeInterval m_RuntimeUploadInterval = DEFAULT_UPLOAD_INTERVAL;
    /// How long the app may be away and go on with its session. A negative one lasts until midnight.
    core::TimeInterval m_MultitaskGraceInterval = DEFAULT_MULTITASK_GRACE;
    /// At this age the stored country is looked up again.
    core::TimeInterval m_GeoIPRequestInterval = DEFAULT_GEOIP_GRACE;
    int m_LogQueueCapacity = 5;
    awx::Endpoints m_Endpoints;
    core::VoidEvent m_OnLogsSent{true};

    DESCRIBE(AshwingCloud, (AssetSingleton), m_ClientVersion, m_AppBundleID, m_APIKey, m_AutoInitialize,
             m_AutoLoadLogsFromDisk, m_AutoStartRuntimeUploading, m_RuntimeUploadInterval, m_MultitaskGraceInterval,
             m_GeoIPRequestInterval, m_LogQueueCapacity, m_Endpoints, m_OnLogsSent)
};

class AshwingCloud::Advanced {
public:
    static void LogEvent(const std::string& eventName, core::JsonMap attributes) {
        AshwingCloud::LogEvent(eventName, std::move(attributes));
    }

    static core::SerialVersion ClientVersion() { return AshwingCloud::ClientVersion(); }
    static bool IsInitialized() { return s_ReadyToUpload; }
    static bool IsCollectionDisabled() { return s_DisableLocalCollection; }
    static bool IsAutoInitialized() { return !Current || Current->m_AutoInitialize; }
    static bool IsManualInitialized() { return IsInitialized() && !IsAutoInitialized(); }
    /// An empty text keeps the asset's value.
    static void ManualInitialize(const std::string& appBundleID, const std::string& apiKey);

    static core::TimeInterval MultitaskGraceInterval();
    static void SetMultitaskGraceInterval(core::TimeInterval interval);
    static core::TimeInterval GeoIPRequestInterval();
    static void SetGeoIPRequestInterval(core::TimeInterval interval);

    static Session ThisSession() { return s_SessionMan.Current(); }
    static Session LastSession() { return s_SessionMan.Previous(); }
    static core::DateTime BirthDay() { return s_SessionMan.BirthDay(); }
    static bool BornToday() { return s_SessionMan.BornToday(); }
    /// Ends the session and begins a new one.
    static void TurnoverSession();

    /// The listener is called after every successful send.
    static engine::ListenerId AddOnLogsSent(std::function<void()> listener);
    static void RemoveOnLogsSent(engine::ListenerId listener);

    /// Moves the waiting logs to a spill file; with `turnover`, as the end of their session.
    static void SendLogsToDisk(bool turnover);
    static void LoadLogsOnDisk();
    static void StartPeriodicUploading();
    static void StartPeriodicUploading(core::TimeInterval period);
    /// Until the app next gains focus.
    static void HaltBackgroundProcesses();

    /// For all later logs, and with `backfill` for the waiting ones that have the key.
    static void OverrideSchemaValue(Schema::Base key, const LogValue& value, bool backfill);

    /// For the rest of the run. The waiting logs are lost.
    static void DisableLocalCollection();
    static void ClearDataOnDisk();
    /// Drops everything and disables collection; with `throws`, it ends in an AWXClientException.
    static void Panic(bool throws);

private:
    static void Turnover(const SessionPair& closed, bool spill);
};

}  // namespace analytics::awx
