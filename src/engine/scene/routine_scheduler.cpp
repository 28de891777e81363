/*
 * Runs coroutines a step at a time from one shared list. `Start` steps a new routine at once, a
 * co_await inside it records a wait through `BeginWait`, and `Resume` steps it again when that
 * wait is over. A null owner marks a routine as ended. Its entry stays in the list until the end
 * of a `Resume`, so routines may start and stop others while the list is being walked.
 */
#include "engine/scene/routine_scheduler.h"

#include "engine/base/clock.h"
#include "engine/scene/registry.h"

namespace engine {

/// A started routine with the routines nested in it.
struct RunningRoutine {
    /// Null once it has ended.
    Component* owner;
    // Owns the outermost frame. A nested routine is held in the frame that awaits it, so freeing
    // this one frees the chain.
    Routine outermost;
    // The frame to resume next, not owned.
    Routine::Frame innermost;
    Wait::Kind waitKind = Wait::Kind::Frames;
    int waitingSince = 0;
    /// A frame number or a time, as the wait's kind says.
    double due = 0;
    std::function<bool()> condition;
    bool isStepping = false;
};

namespace {

std::vector<std::shared_ptr<RunningRoutine>> routines;

/// Runs until the routine waits, entering and leaving nested routines on the way. False when it has run to its end.
bool RunToNextWait(RunningRoutine& routine) {
    // The owner is tested again on each round, because the code just resumed may have stopped this
    // routine.
    while (routine.owner) {
        const Routine::Frame frame = routine.innermost;
        frame.resume();
        // The frame awaited a nested routine, which `Nested::await_suspend` has made the
        // innermost. It starts right away, in the same step.
        if (routine.innermost != frame) continue;
        if (!frame.done()) return true;
        // The ended frame hands back to the one that awaited it, whose `await_resume` rethrows any
        // error. Only the outermost has nobody to hand to, so its error goes to `Step`.
        routine.innermost = frame.promise().outer;
        if (routine.innermost) continue;
        if (frame.promise().error) std::rethrow_exception(frame.promise().error);
        break;
    }
    return false;
}

void Free(RunningRoutine& routine) {
    routine.condition = nullptr;
    routine.outermost = {};
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto routine = _routine.lock();
    return routine && routine->owner;
}

void RoutineHandle::Stop() const {
    if (const auto routine = _routine.lock()) RoutineScheduler::Stop(*routine);
}

void Routine::Nested::await_suspend(Frame outer) const {
    inner.promise().outer = outer;
    // Nested frames share the record of the outermost, so a wait at any depth applies to the whole
    // chain.
    inner.promise().running = outer.promise().running;
    inner.promise().running->innermost = inner;
}

void Routine::Nested::await_resume() const {
    if (inner && inner.promise().error) std::rethrow_exception(inner.promise().error);
}

Routine::Pause Routine::promise_type::await_transform(Wait wait) {
    RoutineScheduler::BeginWait(*running, wait);
    return {false};
}

Routine::Pause Routine::promise_type::await_transform(const ConditionWait& wait) {
    // A condition that already holds does not suspend the routine at all.
    if (wait.isOver()) return {true};
    running->condition = wait.isOver;
    return await_transform(Wait{Wait::Kind::Condition});
}

Routine::Pause Routine::promise_type::await_transform(const RoutineHandle& other) {
    return await_transform(Until([other] { return !other.IsRunning(); }));
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    if (!routine) return {};
    // Read before the move below empties `routine`.
    const Routine::Frame frame = routine._frame;
    const auto running = std::make_shared<RunningRoutine>(&owner, std::move(routine), frame);
    frame.promise().running = running.get();
    ++owner._routineCount;
    routines.push_back(running);
    // The routine may end within this first step, and the returned handle is then already not
    // running.
    Step(*running);

    RoutineHandle handle;
    handle._routine = running;
    return handle;
}

void RoutineScheduler::Stop(RunningRoutine& routine) {
    if (!routine.owner) return;
    --std::exchange(routine.owner, nullptr)->_routineCount;
    // A frame that is being stepped cannot be destroyed under its own feet; `Step` frees it
    // afterwards.
    if (!routine.isStepping) Free(routine);
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        if (routines[i]->owner == &owner) Stop(*routines[i]);
    }
}

void RoutineScheduler::Resume(Moment moment) {
    // The count is fixed here, so a routine started during this pass is not stepped a second time
    // in it.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        bool isDue = false;
        if (!Guarded("a routine's wait", [&] { isDue = routine.owner && IsDue(routine, moment); })) Stop(routine);
        if (isDue) Step(routine);
    }
    std::erase_if(routines, [](const auto& routine) { return !routine->owner; });
}

void RoutineScheduler::Clear() {
    routines.clear();
}

// Turns a length into an end: `Frames(3)` asked for in frame 10 is due at 13.
void RoutineScheduler::BeginWait(RunningRoutine& routine, Wait wait) {
    routine.waitKind = wait.kind;
    routine.waitingSince = Time::FrameCount();
    routine.due = wait.amount;
    if (wait.kind == Wait::Kind::Frames) routine.due += Time::FrameCount();
    if (wait.kind == Wait::Kind::Seconds) routine.due += Time::_now;
    if (wait.kind == Wait::Kind::RealSeconds) routine.due += Time::RealNow();
}

bool RoutineScheduler::IsDue(const RunningRoutine& routine, Moment moment) {
    const auto hasReached = [&](double now) {
        // The frame test makes `Seconds(0)` last until the next frame. The negated comparison lets
        // a wait of NaN end there too, instead of never.
        return moment == Moment::AfterUpdate && Time::FrameCount() > routine.waitingSince && !(now < routine.due);
    };
    switch (routine.waitKind) {
        case Wait::Kind::Frames: return hasReached(Time::FrameCount());
        case Wait::Kind::Seconds: return hasReached(Time::_now);
        case Wait::Kind::RealSeconds: return hasReached(Time::RealNow());
        case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
        case Wait::Kind::FixedStep: return moment == Moment::FixedStep;
        case Wait::Kind::Condition: return moment == Moment::AfterUpdate && routine.condition();
    }
    return false;
}

void RoutineScheduler::Step(RunningRoutine& routine) {
    // Kept for the message, since a routine that stops itself clears its owner.
    const Component* owner = routine.owner;
    bool isWaiting = false;
    routine.isStepping = true;
    try {
        isWaiting = RunToNextWait(routine);
    } catch (const std::exception& error) {
        LogError("Exception in a routine of {}: {}", Identify(*owner), error.what());
    }
    if (!isWaiting) Stop(routine);
    routine.isStepping = false;
    // A routine that stopped itself and then waited still counts as waiting above, so the owner
    // decides.
    if (!routine.owner) Free(routine);
}

}  // namespace engine
