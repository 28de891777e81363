#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/event.h"
#include "engine/base/object.h"
#include "engine/describe/describe.h"
#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// Which per-frame callbacks a component class has, so that a frame visits no other.
struct ComponentTraits {
    bool start = false;
    bool fixedUpdate = false;
    bool update = false;
    bool lateUpdate = false;
    int executionOrder = 0;

    template <class T>
    static constexpr ComponentTraits Of();
};

/// A piece of behaviour on a scene object. It overrides the callbacks it needs, with any access. An exception that
/// leaves a callback is logged and the frame goes on. Its constructor runs before it has an object or its stored
/// fields, and also for templates that never come alive: real set-up belongs in Awake.
class Component : public Object {
public:
    /// A class hides this with its own. Lower goes first, in a scene's creation and in every per-frame callback.
    static constexpr int ExecutionOrder = 0;

    SceneObject& Owner() const { return *_owner; }
    /// The owner's.
    const std::string& Name() const override;

    bool Enabled() const { return _enabled; }
    /// OnEnable or OnDisable runs inside this call when the owner is active.
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;

    /// The first step runs inside this call. The routine ends when the owner is deactivated or this component is
    /// destroyed, but not when it is only disabled. On an inactive owner nothing starts, and an error is logged.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls a member function, or any callable, after `delay` seconds of game time and never inside this call. It
    /// survives deactivation.
    template <class Call>
    void Invoke(Call call, float delay) {
        Schedule(call, delay, -1);
    }
    template <class Call>
    void InvokeRepeating(Call call, float delay, float interval) {
        Schedule(call, delay, std::max(interval, 0.f));
    }
    void CancelInvoke();
    template <class T>
    void CancelInvoke(void (T::*method)()) {
        CancelCalls(MethodKey(method));
    }
    template <class T>
    bool IsInvoking(void (T::*method)()) const {
        return HasCall(MethodKey(method));
    }

    /// Once, when the owner is first active, even if this is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first update after enabling, and after every Awake of a loading scene.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only after an Awake.
    virtual void OnDestroy() {}

    // These reach components that are awake and whose owner is active.
    virtual void OnParentChanged() {}
    virtual void OnChildrenChanged() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class SceneObject;
    friend class World;
    friend class UpdateList;
    friend class RoutineScheduler;
    friend class DelayedCalls;

    static constexpr std::uint32_t Unlisted = ~0u;

    template <class Call>
    void Schedule(Call call, float delay, float interval) {
        if constexpr (std::is_member_function_pointer_v<Call>) {
            ScheduleCall(MethodKey(call), Bind(call), delay, interval);
        } else {
            ScheduleCall({}, std::move(call), delay, interval);
        }
    }
    template <class T>
    std::function<void()> Bind(void (T::*method)()) {
        return [this, method] { (static_cast<T*>(this)->*method)(); };
    }
    void ScheduleCall(MethodKey method, std::function<void()> call, float delay, float interval);
    void CancelCalls(MethodKey method);
    bool HasCall(MethodKey method) const;

    void RequestDestroy() override;
    /// Runs whichever of Awake, OnEnable and OnDisable is due.
    void Refresh();
    void Call(void (Component::*callback)(), const char* callbackName);
    void Finish();

    SceneObject* _owner = nullptr;
    ComponentTraits _traits;
    std::uint32_t _updateSlots[3] = {Unlisted, Unlisted, Unlisted};
    std::uint32_t _routineCount = 0;
    bool _enabled = true;
    bool _isAwake = false;
    bool _isRunning = false;
    bool _hasStarted = false;
    bool _isFinished = false;

    DESCRIBE(Component, (), _enabled, SetEnabled)
};

// clang-format off
template <class T>
constexpr ComponentTraits ComponentTraits::Of() {
    // An override that is not public fails the requirement too, and so counts.
    using Inherited = void (Component::*)();
    return {
        .start = !requires { { &T::Start } -> std::same_as<Inherited>; },
        .fixedUpdate = !requires { { &T::FixedUpdate } -> std::same_as<Inherited>; },
        .update = !requires { { &T::Update } -> std::same_as<Inherited>; },
        .lateUpdate = !requires { { &T::LateUpdate } -> std::same_as<Inherited>; },
        .executionOrder = T::ExecutionOrder,
    };
}
// clang-format on

}  // namespace engine
