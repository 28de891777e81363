/*
 * Lets callers drive the analytics client by hand: start it with other credentials, turn sessions
 * over, start or halt uploads, and shut collection down. Settings live on the current instance, so
 * with none alive the getters return defaults and the setters only warn. Session records come from
 * the shared session manager, and logs pass through WithQueue to the queue, which does the posting
 * and the disk work.
 */
#include "analytics/awx/ashwing_cloud.h"
#include "analytics/awx/awx_client_exception.h"
#include "analytics/awx/log_queue.h"
#include "core/io/filesystem.h"
#include "core/logging/konsole.h"

namespace analytics::awx {

using core::Konsole;
using core::TimeInterval;

// Lowers the ready flag before the checks, so the upload starters do nothing until it is raised
// again, even when this call returns early. An empty argument keeps the value the instance already
// has.
void AshwingCloud::Advanced::ManualInitialize(const std::string& appBundleID, const std::string& apiKey) {
    s_ReadyToUpload = false;
    if (s_DisableLocalCollection) {
        Konsole::Warn("AshwingCloud: You're trying to manually initialize even though local collection is disabled.");
        return;
    }
    if (!Current) {
        Konsole::Error("AshwingCloud.Instance failed to make itself!");
        return;
    }
    if (!appBundleID.empty()) Current->m_AppBundleID = appBundleID;
    if (!apiKey.empty()) Current->m_APIKey = apiKey;
    Current->SetupAPIRequirements(false);
}

TimeInterval AshwingCloud::Advanced::MultitaskGraceInterval() {
    return Current ? Current->m_MultitaskGraceInterval : DEFAULT_MULTITASK_GRACE;
}

void AshwingCloud::Advanced::SetMultitaskGraceInterval(TimeInterval interval) {
    if (Current) {
        Current->m_MultitaskGraceInterval = interval;
    } else {
        Konsole::Warn("Could not set MultitaskGraceInterval - No Instance is alive!");
    }
}

TimeInterval AshwingCloud::Advanced::GeoIPRequestInterval() {
    return Current ? Current->m_GeoIPRequestInterval : DEFAULT_GEOIP_GRACE;
}

void AshwingCloud::Advanced::SetGeoIPRequestInterval(TimeInterval interval) {
    if (Current) {
        Current->m_GeoIPRequestInterval = interval;
    } else {
        Konsole::Warn("Could not set GeoIPRequestInterval - No Instance is alive!");
    }
}

engine::ListenerId AshwingCloud::Advanced::AddOnLogsSent(std::function<void()> listener) {
    return Current ? Current->m_OnLogsSent.Add(std::move(listener)) : engine::ListenerId::None;
}

void AshwingCloud::Advanced::RemoveOnLogsSent(engine::ListenerId listener) {
    if (Current) Current->m_OnLogsSent.Remove(listener);
}

void AshwingCloud::Advanced::TurnoverSession() {
    if (s_DisableLocalCollection) return;
    // With no session to close, no new one is started either.
    if (const auto closed = s_SessionMan.Close()) Turnover(*closed, false);
}

void AshwingCloud::Advanced::SendLogsToDisk(bool turnover) {
    if (s_DisableLocalCollection) return;
    if (turnover) {
        // Here a new session starts even if none was open; Turnover then gets an empty pair, and
        // its check on `current` decides whether a close log is made.
        Turnover(s_SessionMan.Close().value_or(SessionPair()), true);
        return;
    }
    s_SessionMan.Pause(true);
    s_SessionMan.Start();
    WithQueue([](auto& queue) { queue.BlitToDisk(true); });
}

void AshwingCloud::Advanced::Turnover(const SessionPair& closed, bool spill) {
    const SessionPair started = s_SessionMan.Start();
    WithQueue([&](auto& queue) {
        // The order matters: the close log is queued before the spill, so it lands in the file
        // with its session, while the start log follows and stays in memory.
        if (closed.current) queue.Receive(Schema::MakeSessionClose(closed.current, closed.previous));
        if (spill) queue.BlitToDisk(true);
        queue.Receive(Schema::MakeSessionStart(started.current, started.previous));
    });
}

void AshwingCloud::Advanced::LoadLogsOnDisk() {
    WithQueue(&awx::LogQueue::StartLoadingFromDisk);
}

void AshwingCloud::Advanced::StartPeriodicUploading() {
    if (!s_ReadyToUpload) return;
    WithQueue([](auto& queue) {
        queue.SetCanSendFreely(true);
        queue.StartPostingQueue(s_Endpoints);
    });
}

void AshwingCloud::Advanced::StartPeriodicUploading(TimeInterval period) {
    if (!s_ReadyToUpload) return;
    WithQueue([period](auto& queue) { queue.SetPostInterval(period); });
    StartPeriodicUploading();
}

void AshwingCloud::Advanced::HaltBackgroundProcesses() {
    WithQueue([](auto& queue) {
        queue.SetCanSendFreely(false);
        // `false` leaves a halted loader unstarted, so LoadLogsOnDisk can run it again; `true`
        // would mark it done.
        queue.StopLoadingFromDisk(false);
        queue.StopPostingQueue();
    });
}

void AshwingCloud::Advanced::OverrideSchemaValue(Schema::Base key, const LogValue& value, bool backfill) {
    Schema::OverrideBase(engine::EnumName(key), value);
    if (!backfill) return;
    core::RunNonFatal(
        [&] { BackFillSchemaValue(engine::EnumName(key), value.getter ? value.getter() : value.value, false); },
        Current);
}

void AshwingCloud::Advanced::DisableLocalCollection() {
    // Raised before the clearing, since the queue's routines look at this flag and end by
    // themselves.
    s_DisableLocalCollection = true;
    Dimensions().Clear();
    Dimensions().TrimExcess();
    Schema::StrikeDeviceSpyListener();
    s_TemplateEvents.clear();
    ForgetQueue();
    InternalPools::Clear();
}

void AshwingCloud::Advanced::ClearDataOnDisk() {
    core::Filesystem::TryDeletePath(DataDirectory());
}

void AshwingCloud::Advanced::Panic(bool throws) {
    // Emptied before the queue is forgotten: a running routine holds a shared pointer to it, so
    // forgetting alone would not release its logs.
    WithQueue(&awx::LogQueue::Drop);
    DisableLocalCollection();
    if (throws) throw AWXClientException("PANIC!");
}

}  // namespace analytics::awx
