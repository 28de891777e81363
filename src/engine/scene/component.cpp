/*
 * Runs a component through its life and passes its routines and delayed calls to their schedulers.
 * Refresh compares what should run with what does and makes the callbacks that are due; SetEnabled
 * and Finish change a flag and then call it. Callbacks go through Call, which logs a standard
 * exception instead of letting it out.
 */
#include "engine/scene/component.h"

#include "engine/scene/delayed_calls.h"
#include "engine/scene/registry.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/world.h"

namespace engine {

const std::string& Component::Name() const {
    return _owner ? _owner->Name() : Object::Name();
}

void Component::SetEnabled(bool enabled) {
    // Without an owner only the flag is stored.
    if (std::exchange(_enabled, enabled) != enabled && _owner) Refresh();
}

bool Component::IsActiveAndEnabled() const {
    return _enabled && _owner && _owner->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_isFinished || !_owner->ActiveInHierarchy()) {
        LogError("A routine cannot start on the inactive object {}", _owner->Path());
        return {};
    }
    return RoutineScheduler::Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (_routineCount != 0) RoutineScheduler::StopAll(*this);
}

void Component::ScheduleCall(MethodKey method, std::function<void()> call, float delay, float interval) {
    DelayedCalls::Add(*this, method, std::move(call), delay, interval);
}

void Component::CancelInvoke() {
    DelayedCalls::Cancel(*this, std::nullopt);
}
void Component::CancelCalls(MethodKey method) {
    DelayedCalls::Cancel(*this, method);
}
bool Component::HasCall(MethodKey method) const {
    return DelayedCalls::Has(*this, method);
}

void Component::RequestDestroy() {
    World::DestroyLater(*this);
}

void Component::Refresh() {
    if (!_isAwake && !_isFinished && _owner->ActiveInHierarchy()) {
        // Set before the callback, so that a Refresh from within Awake does not wake it twice.
        _isAwake = true;
        Call(&Component::Awake, "Awake");
    }
    // Worked out after Awake, which may itself have disabled the component or deactivated its
    // owner; OnEnable then does not run.
    const bool shouldRun = !_isFinished && IsActiveAndEnabled();
    if (std::exchange(_isRunning, shouldRun) == shouldRun) return;
    if (shouldRun) {
        World::Enlist(*this);
        Call(&Component::OnEnable, "OnEnable");
    } else {
        World::Delist(*this);
        Call(&Component::OnDisable, "OnDisable");
    }
}

void Component::Call(void (Component::*callback)(), const char* callbackName) {
    try {
        (this->*callback)();
    } catch (const std::exception& error) {
        LogError("Exception in {} of {}: {}", callbackName, Identify(*this), error.what());
    }
}

void Component::Finish() {
    // The flag goes up first: Refresh then sees a component that must not run, so it delists it
    // and calls OnDisable if it was running, and it cannot wake one that never woke. A second
    // Finish does nothing.
    if (std::exchange(_isFinished, true)) return;
    Refresh();
    if (_isAwake) Call(&Component::OnDestroy, "OnDestroy");
    StopAllRoutines();
}

}  // namespace engine
