/*
 * Runs keyed routines on this component and lists each in _active, under a unique id, from before
 * its first step until it ends or is stopped. While enabled, Run starts a routine at once; while
 * disabled, it queues it in m_BufferWhileDisabled, which OnEnable drains through AdoptAndRun.
 * Routine code may call back into the runner during a first step or while being stopped, so
 * entries are found again by id instead of being held by reference.
 */
#include "core/runtime/routine_runner.h"

#include <algorithm>

#include "core/logging/konsole.h"
#include "core/runtime/active_scene.h"
#include "core/text/strings.h"

namespace core {

bool RoutineRunner::IsRunning(const RoutineKey& key) const {
    if (!Accepts()) return false;
    if (m_BufferWhileDisabled.IsRunning(key)) return true;
    // An active routine whose key object was destroyed no longer counts, even before StopOrphans
    // removes it.
    return !key.IsDestroyed() && std::ranges::find(_active, key, &Entry::key) != _active.end();
}

bool RoutineRunner::Run(Routine routine) {
    return Run(std::move(routine), RoutineKey(this));
}

bool RoutineRunner::Run(Routine routine, const RoutineKey& key) {
    if (!Accepts()) return false;
    if (!IsActiveAndEnabled()) return m_BufferWhileDisabled.Run(std::move(routine), key);
    return StartUnder(key, std::move(routine));
}

bool RoutineRunner::Run(Routine routine, std::string* guidKey) {
    *guidKey = Accepts() ? Strings::MakeGUID() : "";
    return Run(std::move(routine), *guidKey);
}

bool RoutineRunner::Halt(const RoutineKey& key) {
    if (!Accepts()) return false;
    const bool wasQueued = m_BufferWhileDisabled.Halt(key);
    // StopWhere stands first in the "or", so active routines are stopped even if a queued one was
    // already found.
    return StopWhere([key](const Entry& entry) { return entry.key == key; }) || wasQueued;
}

void RoutineRunner::HaltAll() {
    if (!Accepts()) return;
    m_BufferWhileDisabled.HaltAll();
    StopEverything();
}

bool RoutineRunner::AdoptAndRun(RoutineRunnerBuffer& buffer) {
    if (buffer.Count() == 0) return true;
    if (!Accepts()) return false;
    // Requests wait in the runner's own buffer for their turn, where an earlier one's first step can still halt them.
    m_BufferWhileDisabled.Adopt(buffer);
    auto& queue = m_BufferWhileDisabled.m_Queue;
    // Tested on every pass because a first step may disable this component; the remaining requests
    // then stay queued for the next OnEnable.
    while (!queue.empty() && IsActiveAndEnabled()) {
        auto [routine, key] = std::move(queue.front());
        // Removed before it starts, since its first step may itself queue or halt requests.
        queue.erase(queue.begin());
        // Adopt has turned the other buffer's own key into this buffer's; here it becomes the
        // runner's, the key that Run without a key uses.
        if (key == RoutineKey(&m_BufferWhileDisabled)) key = this;
        if (routine && !key.IsNull()) StartUnder(key, std::move(routine));
    }
    return true;
}

void RoutineRunner::SetActiveRoutineWarnThreshold(int threshold) {
    m_RoutineWarnThreshold = threshold;
    CheckRoutineThreshold();
}

void RoutineRunner::OnEnable() {
    AdoptAndRun(m_BufferWhileDisabled);
}

bool RoutineRunner::Accepts() const {
    return !ActiveScene::IsQuitting() && (IsActiveAndEnabled() || m_QueueRoutinesWhileDisabled);
}

bool RoutineRunner::StartUnder(const RoutineKey& key, Routine routine) {
    if (key.IsDestroyed()) return false;
    if (key.IsNull()) {
        Konsole::Error("Failed to start coroutine for \"\"; HashMap state error.", this);
        return false;
    }
    const std::int64_t id = m_NextRoutineID++;
    // Listed before the first step, so that the routine can already be found and halted by key
    // while StartRoutine is still running it.
    _active.push_back({key, id, {}});
    const engine::RoutineHandle handle = StartRoutine(SelfCleaningRoutine(std::move(routine), id));
    // The first step may have added or removed entries and so moved this one, hence the search by
    // id.
    if (const auto entry = std::ranges::find(_active, id, &Entry::id); entry != _active.end()) {
        entry->handle = handle;
    } else {
        // It ended in its first step, or was halted there before it had a handle.
        handle.Stop();
    }
    CheckRoutineThreshold();
    return true;
}

Routine RoutineRunner::SelfCleaningRoutine(Routine routine, std::int64_t id) {
    // Catching here lets the erase below run after a failure too, so a routine that threw does not
    // stay listed.
    try {
        co_await routine;
    } catch (const std::exception& error) {
        Konsole::NFE(error);
    }
    // A routine stopped while it waits never gets here; StopWhere and StopEverything remove its
    // entry themselves.
    std::erase_if(_active, [id](const Entry& entry) { return entry.id == id; });
}

void RoutineRunner::CheckRoutineThreshold() const {
    // With a threshold of 16, the start that leaves 16 routines active warns, and so does each
    // later one that leaves 16 or more.
    if (m_RoutineWarnThreshold < 1 || ActiveRoutineCount() < m_RoutineWarnThreshold) return;
    Konsole::Warn(fmt::format("Too many concurrent coroutines running on this object! n={0}", ActiveRoutineCount()),
                  this);
}

void RoutineRunner::StopOrphans() {
    StopWhere([](const Entry& entry) { return entry.key.IsDestroyed(); });
}

void RoutineRunner::StopEverything() {
    // Cleared first, so that a destructor calling the runner during the stop finds none of these
    // routines listed.
    _active.clear();
    StopAllRoutines();
}

bool RoutineRunner::StopWhere(const std::function<bool(const Entry&)>& matches) {
    // Stopping runs the destructors of a routine's locals, which may call the runner, so the list is settled first.
    std::vector<engine::RoutineHandle> stopped;
    std::erase_if(_active, [&](const Entry& entry) {
        // An entry still in its first step gives an empty handle; StartUnder then finds the entry
        // gone and stops the real one.
        if (matches(entry)) stopped.push_back(entry.handle);
        return matches(entry);
    });
    std::for_each(stopped.rbegin(), stopped.rend(), std::mem_fn(&engine::RoutineHandle::Stop));
    return !stopped.empty();
}

}  // namespace core
