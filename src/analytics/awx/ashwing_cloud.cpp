/*
 * Runs the analytics client as statics configured by one preloaded asset. Setup creates the log
 * queue first, then marks the client ready to upload if the app ID, key and endpoints pass. Logged
 * events reach the queue through WithQueue, which does nothing without a queue or once collection
 * is disabled. Gaining focus starts the session manager and the queue's loading and posting;
 * losing it pauses the session and writes the queue to disk. Quitting closes the session, writes
 * the logs out and turns collection off.
 */
#include "analytics/awx/ashwing_cloud.h"

#include "analytics/awx/awx_client_exception.h"
#include "analytics/awx/log_queue.h"
#include "core/device/device_spy.h"
#include "core/logging/konsole.h"
#include "core/runtime/active_scene.h"
#include "core/runtime/kinvoke.h"
#include "engine/app/application.h"
#include "engine/app/project.h"
#include "engine/app/settings.h"

namespace analytics::awx {

using core::Konsole;
using engine::Application;

namespace {

std::size_t CountOf(const std::shared_ptr<ValueMap>& map) {
    return map ? map->Count() : 0;
}

}  // namespace

const char* PushDeliveryStyles::ToValue(PushDeliveryStyle style) {
    if (style == PushDeliveryStyle::Prominently) return "Enabled (prominent)";
    return style == PushDeliveryStyle::Quietly ? "Enabled (delivered quietly)" : "Disabled";
}

AshwingCloud::AshwingCloud()
    : m_APIKey(engine::Settings::Get(ApiKeySetting)), m_Endpoints(awx::Endpoints::OfBackend()) {}

std::filesystem::path AshwingCloud::DataDirectory() {
    return Application::DataPath() / "awx";
}

core::SerialVersion AshwingCloud::ClientVersion() {
    return Current ? Current->m_ClientVersion : core::SerialVersion::None;
}

core::TimeInterval AshwingCloud::RuntimeUploadInterval() {
    return Current ? Current->m_RuntimeUploadInterval : DEFAULT_UPLOAD_INTERVAL;
}

Logs AshwingCloud::LogQueue() {
    return s_LogQueue ? s_LogQueue->Logs() : Logs();
}

void AshwingCloud::LogEvent(const std::string& eventName, core::JsonMap attributes) {
    const auto found = s_TemplateEvents.find(eventName);
    if (found == s_TemplateEvents.end()) {
        EventBuilder(eventName, std::move(attributes)).LogNow();
        return;
    }
    EventBuilder builder = found->second;
    // Copying the builder copies the pointer to its attributes, not the map, so the copy and the
    // stored template refer to one map. An empty map is let go here, which leaves the template's
    // own untouched.
    if (CountOf(builder.Attributes) == 0) builder.Attributes = nullptr;
    for (const auto& [key, value] : attributes) builder.Attribute(key, value);
    builder.LogNow();
}

void AshwingCloud::ReceiveLogEvent(const EventBuilder& builder, bool isRetry) {
    if (s_DisableLocalCollection) return;
    // Without a queue, WithQueue below does nothing, so the event isn't logged twice. The repeat
    // passes true and so can't schedule another: an event that still finds no queue in the next
    // frame is dropped. The event counter advances only when the work really runs, so a postponed
    // event uses up no number.
    if (!s_LogQueue && !isRetry) core::KInvoke::NextFrame([builder] { ReceiveLogEvent(builder, true); });
    WithQueue([&](auto& queue) { queue.Receive(Schema::MakeEvent(builder, s_SessionMan.IncrementEventCounter())); });
}

void AshwingCloud::BackFillSchemaValue(const std::string& key, const core::Json& value, bool isRetry) {
    if (s_DisableLocalCollection) return;
    // Waits one frame at most for a queue, just as ReceiveLogEvent does.
    if (!s_LogQueue && !isRetry) core::KInvoke::NextFrame([key, value] { BackFillSchemaValue(key, value, true); });
    WithQueue([&](auto& queue) { queue.RemapBaseValue(key, value); });
}

void AshwingCloud::SendLogsNow(EgressFailurePolicy policy) {
    WithQueue([policy](auto& queue) { queue.PostQueueNow(s_Endpoints, policy); });
}

void AshwingCloud::NotifyLogsSent() {
    if (Current) Current->m_OnLogsSent.Invoke();
}

EventBuilder AshwingCloud::BuildEvent(const std::string& eventName, const std::string& basedOn) {
    // The default empty name finds nothing, because ReceiveEventTemplate refuses templates without
    // a name, and so leads to a new builder.
    const auto found = s_TemplateEvents.find(basedOn);
    return BuildEvent(eventName, found == s_TemplateEvents.end() ? EventBuilder() : found->second);
}

EventBuilder AshwingCloud::BuildEvent(const std::string& eventName, const EventBuilder& basedOn) {
    return basedOn.EventName.empty() ? EventBuilder(eventName) : basedOn.MakeClone(eventName);
}

EventBuilder AshwingCloud::GetEventTemplate(const std::string& eventName) {
    EventBuilder builder = BuildEvent(eventName, eventName);
    if (!builder.IsTemplate) builder.SetAsTemplate();
    return builder;
}

void AshwingCloud::ReceiveEventTemplate(const EventBuilder& builder) {
    if (s_DisableLocalCollection) return;
    if (builder.EventName.empty()) {
        ReportMisuse(typeid(EventBuilder), "ReceiveEventTemplate");
        return;
    }
    EventBuilder& stored = s_TemplateEvents.try_emplace(builder.EventName, builder).first->second;
    // After a first insertion the stored copy holds the same pointers as the builder, so this
    // returns. The comparison is of pointers, not contents: a different map with equal entries
    // still counts as a replacement and is warned about.
    if (stored.Attributes == builder.Attributes && stored.Dimensions == builder.Dimensions) return;
    Konsole::Warn(
        fmt::format("Clobbering previous \"{0}\" event template containing {1} attributes and {2} dimension values.",
                    stored.EventName, CountOf(stored.Attributes), CountOf(stored.Dimensions)),
        Current);
    stored = builder;
}

// Resets the statics only; the asset's own fields keep their values.
void AshwingCloud::StaticInit() {
    s_DisableLocalCollection = false;
    s_ReadyToUpload = false;
    s_APIKey.clear();
    s_AppID.clear();
    s_PushStyle = DEFAULT_PN_STYLE;
    s_SessionMan = {};
    s_Endpoints = {};
    s_LogQueue = nullptr;
    s_TemplateEvents.clear();
    Schema::StaticInit();
    InternalPools::Clear();
}

void AshwingCloud::SetupStaticEvents() {
    Application::FocusChanged.Add(&OnFocusChanged);
    Application::LowMemory.Add(&OnLowMemory);
    Application::Quitting.Add(&OnQuitting);
    Schema::SetupDeviceSpyListener();
    if (Current && Current->m_AutoInitialize) {
        Current->SetupAPIRequirements(true);
    } else if (Current) {
        // Without automatic setup the queue is still created, so events can collect in it before
        // the client is ready to upload.
        Current->RefreshLogQueueConfig();
    }
    Schema::RequestGeoIP(Advanced::GeoIPRequestInterval());
}

void AshwingCloud::OnEnable() {
    if (!TryInitialize(this)) return;
    // Settings are mended before setup reads them.
    OnValidate();
    if (m_AutoInitialize && Application::IsPlaying()) SetupAPIRequirements(false);
}

void AshwingCloud::OnValidate() {
    if (m_MultitaskGraceInterval.TicksAreFrames()) {
        Konsole::Warn("Field \"Multitask Grace Interval\" should not use \"Frames\" as the interval unit.", this);
        m_MultitaskGraceInterval = m_MultitaskGraceInterval.WithSystemTicks();
    }
    if (!m_ClientVersion.IsValid()) {
        m_ClientVersion = core::SerialVersion::None;
        ReportMisuse(typeid(AshwingCloud), "m_ClientVersion");
    }
}

void AshwingCloud::SetupAPIRequirements(bool squelch) {
    if (s_DisableLocalCollection) {
        s_ReadyToUpload = false;
        return;
    }
    // This must come first, because it creates the queue that the failure branch below uses
    // without a check. It also runs when the client is already initialized, so changed intervals
    // and capacity take effect then too.
    RefreshLogQueueConfig();
    if (s_ReadyToUpload) {
        if (!squelch) Konsole::Warn("SDK is already initialized.", this);
        return;
    }
    const bool usesProjectId = m_AppBundleID.empty() || m_AppBundleID.starts_with('-');
    s_AppID = usesProjectId ? engine::Project::Current().identifier : m_AppBundleID;
    // The check reads s_AppID, which therefore has to be set before it. On failure the queue stays
    // and goes on collecting, but the permission to send that the refresh gave it is taken back.
    if (!CheckAPIRequirements()) {
        s_LogQueue->SetCanSendFreely(false);
        return;
    }
    s_APIKey = m_APIKey;
    s_Endpoints = m_Endpoints;
    s_Endpoints.SetKey(m_APIKey);
    s_ReadyToUpload = s_Endpoints.CanSend();
}

bool AshwingCloud::CheckAPIRequirements() const {
    // Playing without a back end is the player's choice, and needs no key.
    if (!m_Endpoints.CanPost()) return false;
    // Each focus gain tries again, but a setting that is missing stays missing for the run.
    if (s_AppID.empty()) {
        Konsole::ErrorOnce("App bundle ID \"\" is invalid!", this);
        return false;
    }
    if (m_APIKey.empty()) {
        // A back end chosen without any of its keys has been named to the player already, with what to do about it;
        // the log keeps the consequence without a second line on the terminal.
        if (engine::Settings::Has(ApiKeySetting)) {
            Konsole::ErrorOnce("API key \"\" is invalid!", this);
        } else {
            Konsole::WarnOnce("API key \"\" is invalid!", this);
        }
        return false;
    }
    return true;
}

void AshwingCloud::RefreshLogQueueConfig() const {
    if (!s_LogQueue) s_LogQueue = std::make_shared<awx::LogQueue>(DataDirectory() / "logs");
    s_LogQueue->SetPostInterval(m_RuntimeUploadInterval);
    s_LogQueue->SetQueueCap(m_LogQueueCapacity);
    s_LogQueue->SetCanSendFreely(m_AutoStartRuntimeUploading);
}

void AshwingCloud::OnFocusChanged(bool isFocused) {
    if (s_DisableLocalCollection) return;
    if (isFocused) {
        AfterMultitaskIn();
    } else {
        BeforeMultitaskOut();
    }
}

void AshwingCloud::AfterMultitaskIn() {
    // Start moves the sessions along, so the older one has to be read before it. If A was previous
    // and B current, and C now begins, B's close is logged against A and C's start against B.
    const Session beforePrevious = s_SessionMan.Previous();
    const SessionPair sessions = s_SessionMan.Start();
    if (!Current) {
        Konsole::Warn("No AshwingCloud.asset instance! Was it removed from preloaded assets?");
        return;
    }
    Schema::InitBaseLogOnce();
    if (Current->m_AutoInitialize) Current->SetupAPIRequirements(true);
    WithQueue([&](auto& queue) {
        if (s_ReadyToUpload && Current->m_AutoLoadLogsFromDisk) queue.StartLoadingFromDisk();
        if (s_ReadyToUpload && Current->m_AutoStartRuntimeUploading) queue.StartPostingQueue(s_Endpoints);
        // Equal sessions mean that the old one goes on, so there is nothing to close or start.
        // Otherwise the close is queued before the start, and is left out if the previous session
        // has no closing time.
        if (sessions.current == sessions.previous) return;
        if (sessions.previous.Closed > 0) queue.Receive(Schema::MakeSessionClose(sessions.previous, beforePrevious));
        queue.Receive(Schema::MakeSessionStart(sessions.current, sessions.previous));
    });
}

void AshwingCloud::BeforeMultitaskOut() {
    s_SessionMan.Pause(true);
    WithQueue([](auto& queue) {
        queue.BlitToDisk(false);
        queue.ResetLoadFromDisk();
    });
}

// The notice counts only if the device itself reports low memory and the app isn't quitting. The
// pools are cleared even when there is no queue.
void AshwingCloud::OnLowMemory() {
    if (core::ActiveScene::IsQuitting() || !core::DeviceSpy::IsRAMLow()) return;
    WithQueue(&awx::LogQueue::OnLowMemory);
    InternalPools::Clear();
}

void AshwingCloud::OnQuitting() {
    if (s_DisableLocalCollection) return;
    s_SessionMan.Close();
    WithQueue([](auto& queue) {
        queue.StopPostingQueue();
        queue.BlitToDisk(false);
    });
    // Collection is disabled last, since WithQueue would otherwise skip the final write to disk.
    // From then on SetupAPIRequirements returns early and makes no new queue, and a second
    // quitting notice does nothing.
    ForgetQueue();
    s_DisableLocalCollection = true;
}

void AshwingCloud::WithQueue(const std::function<void(awx::LogQueue&)>& work) {
    // A getter or a listener that the work reaches may make us forget the queue.
    const std::shared_ptr<awx::LogQueue> queue = s_LogQueue;
    // The local pointer keeps the queue alive until the work ends, even if the static one is
    // cleared meanwhile.
    if (queue && !s_DisableLocalCollection) core::RunNonFatal([&] { work(*queue); }, Current);
}

void AshwingCloud::ForgetQueue() {
    // The static pointer is emptied before the queue is stopped, so whatever the stopping calls
    // reach already finds no queue. A second call does nothing.
    if (const auto queue = std::exchange(s_LogQueue, nullptr)) {
        queue->StopLoadingFromDisk(true);
        queue->StopPostingQueue();
    }
}

}  // namespace analytics::awx
