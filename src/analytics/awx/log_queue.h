#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>

#include "analytics/awx/egress_failure_policy.h"
#include "analytics/awx/endpoints.h"
#include "analytics/awx/internal_pools.h"
#include "core/time/time_interval.h"
#include "engine/scene/routine.h"

namespace analytics::awx {

/// Gets logs to the service: periodically, and at once when it is full. What cannot be sent goes to spill files, which
/// are read back later. A log may be sent twice, so the service tells them apart by "uuid".
///
/// It must be held by a shared_ptr: its routines keep it alive, and its requests forget it when it is gone.
class LogQueue : public std::enable_shared_from_this<LogQueue> {
public:
    static constexpr int MAX_PREDELAYS = 100;

    explicit LogQueue(std::filesystem::path logDirectory) : m_LogDirectory(std::move(logDirectory)) {}

    /// Those that wait, without those in flight.
    const awx::Logs& Logs() const { return m_Queued; }
    void SetPostInterval(core::TimeInterval interval) { m_PostInterval = interval; }
    /// 0 or less is no limit.
    void SetQueueCap(int capacity) { m_QueueCap = capacity; }
    /// Whether a full queue may be sent now: that is allowed, and the internet is reachable.
    bool CanSendFreely() const;
    void SetCanSendFreely(bool canSend) { m_CanSendFreely = canSend; }

    /// Takes one log, or a batch of the form {"data": [...]}. A log that it has already seen is dropped.
    void Receive(const Log& log);
    /// Each item is a log, or the JSON text of one.
    void ReceiveBatch(core::JsonList batch);
    /// In every waiting log that has the key.
    void RemapBaseValue(const std::string& key, const core::Json& value);

    void PostQueueNow(const Endpoints& endpoints, EgressFailurePolicy policy);
    void StartPostingQueue(const Endpoints& endpoints);
    void StopPostingQueue();
    /// Cuts short the periodic routine's wait.
    void ExpeditePostingQueue();

    void ExplicitEgressFailed(EgressFailurePolicy policy);
    /// Writes a spill file. With `clear` the waiting logs leave memory; without, the file also gets those in flight.
    void BlitToDisk(bool clear);
    /// Forgets every log.
    void Drop();
    /// The logs in flight wait again, whatever becomes of their requests.
    void ReclaimPendingLogs();

    /// Once until the next reset.
    void StartLoadingFromDisk();
    void StopLoadingFromDisk(bool untilReset);
    void ResetLoadFromDisk();
    void OnLowMemory();

private:
    /// One of the queue's two routines: where it stands, and its key while it is started.
    struct RoutineSlot {
        enum class Phase { Unstarted, Started, Suspended, Done };
        Phase phase = Phase::Unstarted;
        std::string key;
    };
    using enum RoutineSlot::Phase;

    static bool IsRunning(const RoutineSlot& slot);
    /// False when there was nothing to halt.
    static bool Halt(const RoutineSlot& slot);
    static void Run(Routine routine, RoutineSlot& slot);

    void Enqueue(Log log);
    EgressFailurePolicy PolicyWhenFull() const;

    /// Whether a send should wait, because the country or an earlier run's logs are still on their way.
    bool PreDelayPostQueue();
    void RunPostingRoutine(const Endpoints& endpoints);
    Routine PostQueueRoutine(std::shared_ptr<LogQueue> keepAlive, Endpoints endpoints);
    /// Sends all that wait. Without an address they are dropped instead, and that is reported under `context`.
    Endpoints::Request SendQueued(const Endpoints& endpoints, std::string_view context);
    /// Releases the request's logs, or has them wait again.
    void OnRequestFinished(const engine::WebRequest& request);
    void OnImmediateSendFinished(bool succeeded, const Endpoints& endpoints, EgressFailurePolicy policy);

    bool TryWriteSpillFile(const awx::Logs& logs);
    Routine LoadFromDiskRoutine(std::shared_ptr<LogQueue> keepAlive);
    void ResumeLoadingFromDisk();

    std::filesystem::path m_LogDirectory;
    core::TimeInterval m_PostInterval;
    int m_QueueCap = 0;
    int m_PreDelayTries = 0;
    bool m_HasAskedForCountry = false;
    bool m_HasFullDisk = false;
    bool m_HasLowMemory = false;
    bool m_CanSendFreely = false;
    /// The posting routine is past its start-up, and waits for its request or its period.
    bool m_Yielding = false;

    awx::Logs m_Queued;
    /// Each request in flight owns its logs.
    std::map<const engine::WebRequest*, awx::Logs> m_Pending;
    /// The uuids of the logs that are in memory or were sent in this run.
    std::unordered_set<std::string> m_Deduper;

    RoutineSlot m_LoadFilesRoutine;
    RoutineSlot m_PostLogsRoutine;
};

}  // namespace analytics::awx
