/*
 * Holds logs in memory, posts them at intervals or when the queue is full, and keeps what can't be
 * sent in spill files that are read back later. Receive filters out repeats by uuid and fills
 * m_Queued; SendQueued moves those logs to m_Pending until their request ends, when they are
 * recycled or queued again. A full queue can suspend the loading routine in favour of posting, and
 * a successful send resumes it. The phase in each routine's slot records this, so code that halts
 * a routine must set the phase too. Request callbacks hold the queue weakly, while a routine keeps
 * it alive.
 */
#include "analytics/awx/log_queue.h"

#include "analytics/awx/ashwing_cloud.h"
#include "analytics/awx/awx_client_exception.h"
#include "core/device/geo_ip.h"
#include "core/io/filesystem.h"
#include "core/json/json_library_authority.h"
#include "core/logging/konsole.h"
#include "core/runtime/kinvoke.h"
#include "core/time/date_times.h"
#include "engine/app/application.h"
#include "engine/base/clock.h"
#include "engine/net/web_request.h"

namespace analytics::awx {

using core::ActiveScene;
using core::Filesystem;
using core::Json;
using core::JsonList;
using core::JsonMap;
using engine::WebRequest;
using GeoIP = core::DeviceSpy::GeoIP;

namespace {

constexpr char BatchKey[] = "data";
/// Nothing is posted in the first frames after launch.
constexpr int LaunchFrames = 6;
constexpr int FramesBetweenPreDelays = 3;
constexpr auto ImmediatePreDelay = core::TimeInterval::OfTicks(20 * core::TimeSpan::TicksPerMillisecond);

bool IsReachable() {
    return engine::Application::InternetReachability() != engine::Reachability::NotReachable;
}

/// The folder is the game's own, not a link to another whose files it would take for spills and delete.
bool IsOwnFolder(const std::filesystem::path& folder) {
    if (Filesystem::IsFreeOfLinks(engine::Application::DataPath(), folder)) return true;
    core::Konsole::WarnOnce(
        fmt::format("{} leads elsewhere through a link, so no analytics are kept on the disk", folder.string()));
    return false;
}

/// Spills are named by the time they were written, in milliseconds.
bool IsSpillName(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
}

const Json& UuidOf(const Log& log) {
    return (*log)[engine::EnumName(Schema::Base::uuid)];
}

void Append(Logs& to, const Logs& from) {
    to.insert(to.end(), from.begin(), from.end());
}

JsonList ListOf(const Logs& logs) {
    JsonList list;
    list.reserve(logs.size());
    // Copies each map, so the logs stay whole for another try.
    for (const Log& log : logs) list.emplace_back(*log);
    return list;
}

/// Strictly, since a lenient reader would make half a log of a file that was cut short.
bool TryReadSpillFile(const std::filesystem::path& file, JsonList& logs) {
    std::string text;
    if (!Filesystem::TryReadText(file, text)) return false;
    try {
        Json content = core::JsonLibraryAuthority::GenericParse(text);
        if (content.IsList()) logs = std::move(*content.If<JsonList>());
        return content.IsList();
    } catch (const core::JsonError&) {
        return false;
    }
}

}  // namespace

bool LogQueue::CanSendFreely() const {
    return m_CanSendFreely && IsReachable();
}

void LogQueue::Receive(const Log& log) {
    if (!log) return;
    // A map holding nothing but `data` is a batch, the form SendQueued posts, and its logs are
    // received one by one.
    if (log->size() == 1 && log->Contains(BatchKey)) {
        if (!(*log)[BatchKey].IsList()) ReportMisuse(typeid(LogQueue), "Receive");
        ReceiveBatch((*log)[BatchKey].AsList());
        return;
    }
    const Json& uuid = UuidOf(log);
    // Without a uuid a log can't be recognised as a repeat, so it is let in; one whose uuid is
    // already known is dropped silently.
    if (uuid.IsNull() || m_Deduper.insert(uuid.ToText()).second) Enqueue(log);
}

void LogQueue::ReceiveBatch(JsonList batch) {
    for (Json& item : batch) {
        // A log may come as text holding JSON. What is still not a map afterwards is reported and
        // skipped, and the rest of the batch goes on.
        if (item.IsText()) item = Json::Parse(item.AsText());
        if (JsonMap* log = item.If<JsonMap>()) {
            Receive(std::make_shared<JsonMap>(std::move(*log)));
        } else {
            ReportMisuse(typeid(LogQueue), "ReceiveBatch");
        }
    }
}

void LogQueue::RemapBaseValue(const std::string& key, const Json& value) {
    for (const Log& log : m_Queued) {
        // A log without the key is left without it, and logs in flight are not touched.
        if (Json* stored = log->Find(key)) *stored = value;
    }
}

void LogQueue::Enqueue(Log log) {
    m_Queued.push_back(std::move(log));
    // A cap of 0 or less means no limit. With a cap of 3, the third log is already in the queue
    // when it sets off the send or the policy below.
    if (m_QueueCap <= 0 || std::ssize(m_Queued) < m_QueueCap) return;
    if (!CanSendFreely()) {
        ExplicitEgressFailed(PolicyWhenFull());
    } else if (IsRunning(m_PostLogsRoutine)) {
        ExpeditePostingQueue();
    } else {
        core::RunNonFatal([this] { PostQueueNow(AshwingCloud::Endpoints(), PolicyWhenFull()); }, AshwingCloud::Current);
    }
}

// Prefers the disk; once that is full the logs stay in memory, and they are dropped only if memory
// is low as well.
EgressFailurePolicy LogQueue::PolicyWhenFull() const {
    if (!m_HasFullDisk) return EgressFailurePolicy::OffloadToDisk;
    return m_HasLowMemory ? EgressFailurePolicy::ReleaseFromQueue : EgressFailurePolicy::KeepInQueue;
}

void LogQueue::PostQueueNow(const Endpoints& endpoints, EgressFailurePolicy policy) {
    if (m_Queued.empty()) return;
    if (PreDelayPostQueue()) {
        // Uses up the tries, so the call after the 20 ms delay goes ahead instead of waiting
        // again, unless a successful send or a fresh start has reset the count.
        m_PreDelayTries += MAX_PREDELAYS;
        const auto retry = [weak = weak_from_this(), endpoints, policy] {
            if (const auto queue = weak.lock()) queue->PostQueueNow(endpoints, policy);
        };
        core::KInvoke::AfterDelay(retry, ImmediatePreDelay);
        return;
    }
    Schema::InitBaseLogOnce();
    if (!AshwingCloud::IsReadyToUpload() || !endpoints.CanSend() || !IsReachable()) {
        ExplicitEgressFailed(policy);
        return;
    }
    const Endpoints::Request request = SendQueued(endpoints, "PostQueueNow");
    if (!request) return;
    // A running periodic routine gives way to this send and is marked suspended, which is how
    // OnImmediateSendFinished knows to restart it.
    if (Halt(m_PostLogsRoutine)) m_PostLogsRoutine = {Suspended};
    // The policy works on m_Queued, so it relies on SendQueued's listener, added earlier, having
    // put the failed logs back.
    request->completed.Add([weak = weak_from_this(), endpoints, policy](const WebRequest& finished) {
        if (const auto queue = weak.lock()) queue->OnImmediateSendFinished(finished.Succeeded(), endpoints, policy);
    });
}

void LogQueue::OnImmediateSendFinished(bool succeeded, const Endpoints& endpoints, EgressFailurePolicy policy) {
    if (!succeeded) ExplicitEgressFailed(policy);
    if (m_PostLogsRoutine.phase == Suspended) RunPostingRoutine(endpoints);
}

// Returns true while a send should wait for the country lookup or for files being read. Each wait
// costs a try, and after MAX_PREDELAYS of them the send goes ahead regardless.
bool LogQueue::PreDelayPostQueue() {
    if (m_PreDelayTries >= MAX_PREDELAYS) return false;
    ++m_PreDelayTries;
    if (GeoIP::IsFetching() || IsRunning(m_LoadFilesRoutine)) return true;
    // Once for each send: a lookup that keeps failing must not hold the logs back for ever.
    if (std::exchange(m_HasAskedForCountry, true)) return false;
    return !GeoIP::FetchIfStale(AshwingCloud::Advanced::GeoIPRequestInterval(), AshwingCloud::DEFAULT_WWW_TIMEOUT)
                .IsCompleted();
}

// The phase alone won't do: a posting routine that ends because collection was disabled leaves its
// slot at Started.
bool LogQueue::IsRunning(const RoutineSlot& slot) {
    return slot.phase == Started && ActiveScene::Routines().IsRunning(slot.key);
}

// Leaves the slot as it is, so each caller assigns the next phase itself.
bool LogQueue::Halt(const RoutineSlot& slot) {
    return slot.phase == Started && ActiveScene::Routines().Halt(slot.key);
}

void LogQueue::Run(Routine routine, RoutineSlot& slot) {
    // Set before the run, as a loader that ends at once would otherwise have its Done overwritten.
    slot = {Started};
    ActiveScene::Routines().Run(std::move(routine), &slot.key);
    // A runner that takes nothing leaves the key empty; a routine that ends at once has set its own phase.
    if (slot.phase == Started && slot.key.empty()) slot.phase = Unstarted;
}

void LogQueue::StartPostingQueue(const Endpoints& endpoints) {
    if (IsRunning(m_PostLogsRoutine)) return;
    // A fresh start may wait for the lookup again; a restart through RunPostingRoutine keeps the
    // counts and so doesn't.
    m_PreDelayTries = 0;
    m_HasAskedForCountry = false;
    RunPostingRoutine(endpoints);
}

void LogQueue::StopPostingQueue() {
    Halt(std::exchange(m_PostLogsRoutine, {}));
    m_Yielding = false;
}

// Restarts a posting routine that is sleeping out its interval, so that it posts now. A request
// under way is not lost, since its listener works on the queue, not on the routine. Loading is
// suspended first, or the restarted routine could wait for it.
void LogQueue::ExpeditePostingQueue() {
    if (Halt(m_LoadFilesRoutine)) m_LoadFilesRoutine = {Suspended};
    if (m_PostLogsRoutine.phase == Unstarted) return;
    if (m_Yielding || m_PostLogsRoutine.phase == Suspended) RunPostingRoutine(AshwingCloud::Endpoints());
}

void LogQueue::RunPostingRoutine(const Endpoints& endpoints) {
    StopPostingQueue();
    Run(PostQueueRoutine(shared_from_this(), endpoints), m_PostLogsRoutine);
}

// Both parameters are taken by value, because the coroutine runs on after the caller's arguments
// are gone.
Routine LogQueue::PostQueueRoutine(std::shared_ptr<LogQueue> /*keepAlive*/, Endpoints endpoints) {
    if (engine::Time::FrameCount() < LaunchFrames) co_await engine::Frames(LaunchFrames);
    while (PreDelayPostQueue()) {
        // The lookup has a time-out of its own.
        if (GeoIP::IsFetching()) --m_PreDelayTries;
        co_await engine::Frames(FramesBetweenPreDelays);
    }
    if (Schema::HasBeaverIssues()) {
        Schema::InitBaseLog(false);
        co_await engine::NextFrame();
    }
    // The start-up waits are over. Until this is set, ExpeditePostingQueue leaves a started
    // routine alone.
    m_Yielding = true;
    while (!AshwingCloud::Advanced::IsCollectionDisabled()) {
        // When offline or with nothing queued, this turn just waits out the interval.
        if (!m_Queued.empty() && IsReachable()) {
            const Endpoints::Request request = SendQueued(endpoints, "PostQueueRoutine");
            while (request && !request->IsDone()) co_await engine::NextFrame();
        }
        co_await m_PostInterval.Yield();
    }
}

Endpoints::Request LogQueue::SendQueued(const Endpoints& endpoints, std::string_view context) {
    // Callers make sure the queue isn't empty, as no logs would go out as an empty batch. Logs
    // received from here on form a new queue.
    awx::Logs logs = std::exchange(m_Queued, {});
    // One log is posted as a plain object to PostLog; two or more go to PostLogBatch as `{"data":
    // [...]}`.
    const Endpoints::Request request = logs.size() == 1
                                           ? endpoints.SendLog(Json(*logs.front()).Dump())
                                           : endpoints.SendBatch(Json(JsonMap{{BatchKey, ListOf(logs)}}).Dump());
    if (!request) {
        ReportMisuse(typeid(LogQueue), context);
        return nullptr;
    }
    // The address serves only as a key to find these logs when the request ends.
    m_Pending[request.get()] = std::move(logs);
    request->completed.Add([weak = weak_from_this()](const WebRequest& finished) {
        if (const auto queue = weak.lock()) queue->OnRequestFinished(finished);
    });
    return request;
}

void LogQueue::OnRequestFinished(const WebRequest& request) {
    // If Drop or ReclaimPendingLogs has emptied the map meanwhile, this yields an empty list, so a
    // late failure puts nothing back.
    awx::Logs logs = std::move(m_Pending[&request]);
    m_Pending.erase(&request);
    if (!request.Succeeded()) {
        // Not through Receive, which would refuse them because their uuids are already known.
        Append(m_Queued, logs);
        return;
    }
    m_PreDelayTries = 0;
    m_HasAskedForCountry = false;
    // Sent logs go back to the pool for reuse; when memory is low they are simply released.
    if (!m_HasLowMemory) InternalPools::ReturnChildren(logs);
    ResumeLoadingFromDisk();
    core::RunNonFatal(&AshwingCloud::NotifyLogsSent, AshwingCloud::Current);
}

void LogQueue::ReclaimPendingLogs() {
    for (const auto& [request, logs] : std::exchange(m_Pending, {})) Append(m_Queued, logs);
}

void LogQueue::ExplicitEgressFailed(EgressFailurePolicy policy) {
    switch (policy) {
        case EgressFailurePolicy::KeepInQueue: break;
        case EgressFailurePolicy::BlitToDisk: BlitToDisk(false); break;
        case EgressFailurePolicy::ReleaseFromQueue: Drop(); break;
        case EgressFailurePolicy::OffloadToDisk: BlitToDisk(true); break;
    }
}

void LogQueue::Drop() {
    m_Queued.clear();
    m_Pending.clear();
    // Forgetting the uuids too means that a dropped log would be accepted if it came again.
    m_Deduper.clear();
}

// With `clear`, the queued logs move to the file and leave memory, while those in flight stay
// pending. Without it, the file is a copy of both and memory keeps everything. If the write fails,
// nothing leaves memory.
void LogQueue::BlitToDisk(bool clear) {
    if (m_HasFullDisk) return;
    awx::Logs logs = m_Queued;
    if (!clear) {
        for (const auto& [request, inFlight] : m_Pending) Append(logs, inFlight);
    }
    if (logs.empty()) return;
    if (!TryWriteSpillFile(logs)) {
        m_HasFullDisk = Filesystem::GetLastIOResult() == core::IOResult::DiskFull;
        // Nothing more fits on the disk, so sending sooner is the way left to empty the queue.
        if (m_HasFullDisk && CanSendFreely()) ExpeditePostingQueue();
        return;
    }
    // An active or suspended loader becomes Done, which keeps StartLoadingFromDisk from reading
    // the new file straight back until ResetLoadFromDisk.
    StopLoadingFromDisk(true);
    if (!clear) return;
    // They must be welcome again when their file is read.
    for (const Log& log : m_Queued) m_Deduper.erase(UuidOf(log).ToText());
    m_Queued.clear();
}

bool LogQueue::TryWriteSpillFile(const awx::Logs& logs) {
    if (!IsOwnFolder(m_LogDirectory)) return false;
    // Comes before the write, since logs made ahead of the base record are completed later and
    // would otherwise be stored incomplete.
    Schema::InitBaseLogOnce();
    // Digits only, as IsSpillName requires. If 1000 is taken, the loop below tries 1001.
    auto name = static_cast<std::int64_t>(core::DateTimes::NowUnixMillis());
    while (Filesystem::PathExists(m_LogDirectory / std::to_string(name))) ++name;
    return Filesystem::TryWriteJson(m_LogDirectory / std::to_string(name), Json(ListOf(logs)), false);
}

void LogQueue::StartLoadingFromDisk() {
    // A finished or suspended loader doesn't start again from here; its slot has to be reset
    // first.
    if (m_LoadFilesRoutine.phase != Unstarted) return;
    Run(LoadFromDiskRoutine(shared_from_this()), m_LoadFilesRoutine);
}

/// Reading makes way for a send whenever it fills the queue, as most files do. If it never went on, the oldest file
/// would be sent again at every launch and the others never.
void LogQueue::ResumeLoadingFromDisk() {
    if (m_LoadFilesRoutine.phase != Suspended || m_HasLowMemory) return;
    // Needed because StartLoadingFromDisk accepts only an unstarted slot.
    ResetLoadFromDisk();
    StartLoadingFromDisk();
}

void LogQueue::StopLoadingFromDisk(bool untilReset) {
    // A loader that never ran or has already finished keeps its phase.
    if (Halt(m_LoadFilesRoutine) || m_LoadFilesRoutine.phase == Suspended) {
        m_LoadFilesRoutine = {untilReset ? Done : Unstarted};
    }
}

void LogQueue::ResetLoadFromDisk() {
    Halt(std::exchange(m_LoadFilesRoutine, {}));
}

// From now on sent logs are not pooled, suspended loading isn't resumed, and a full queue is
// dropped if the disk is full too.
void LogQueue::OnLowMemory() {
    StopLoadingFromDisk(true);
    m_HasLowMemory = true;
}

Routine LogQueue::LoadFromDiskRoutine(std::shared_ptr<LogQueue> /*keepAlive*/) {
    std::vector<std::filesystem::path> files;
    if (IsOwnFolder(m_LogDirectory)) files = Filesystem::GetFiles(m_LogDirectory);
    // Files with other names are neither read nor deleted.
    std::erase_if(files, [](const std::filesystem::path& file) { return !IsSpillName(file); });
    for (const std::filesystem::path& file : files) {
        if (AshwingCloud::Advanced::IsCollectionDisabled()) break;
        co_await engine::NextFrame();
        // The folder may have been swapped for a link since it was listed.
        if (!IsOwnFolder(m_LogDirectory)) break;
        JsonList logs;
        if (!TryReadSpillFile(file, logs)) {
            engine::LogWarning("Skipping the damaged analytics file {}", file.string());
            // Left in place, it would be met and skipped again at every load.
            Filesystem::TryDelete(file);
            continue;
        }
        co_await engine::NextFrame();
        // This may halt the routine, and then the file stays until it is read again.
        ReceiveBatch(std::move(logs));
        // Unless a spill halted it: the logs that were read are then in the new file or in memory, as after any read,
        // and as the spill forgot them, a later read would copy them again, and so on at every focus.
        const bool isSpilled = m_LoadFilesRoutine.phase == Done;
        if (!isSpilled) co_await engine::NextFrame();
        // Deleted only once its logs have been received, so a halt before this point keeps the
        // file. The room it frees lets spills be tried again.
        if (Filesystem::TryDelete(file)) m_HasFullDisk = false;
        if (isSpilled) break;
    }
    m_LoadFilesRoutine = {Done};
}

}  // namespace analytics::awx
