/*
 * Runs an event's listeners after a delay, in a routine on a component or on the hub's runner. The
 * ways to fire pass through Fire, which refuses a disabled or pending event and then calls the
 * listeners at once or starts the routine. The handle stored at that start marks the firing as
 * pending until the payload has run or the firing is cancelled.
 */
#include "core/runtime/delayed_event.h"

#include "core/runtime/active_scene.h"
#include "core/runtime/kinvoke.h"
#include "engine/scene/asset_object.h"

namespace core {

namespace {

Routine AfterScaledSeconds(std::function<void()> payload, float seconds) {
    co_await engine::Seconds(seconds);
    payload();
}

}  // namespace

DelayedEvent::DelayedEvent(TimeInterval delay, bool isScaled)
    : m_ScaledTime(isScaled), m_Delay(isScaled ? delay.WithSystemTicks() : delay) {}

void DelayedEvent::SetContext(engine::Object* context, bool runsGlobally) {
    m_Context = context;
    m_RunInGlobalContext = runsGlobally;
}

bool DelayedEvent::TryInvoke() {
    return Fire([this] {
        if (m_RunInGlobalContext || dynamic_cast<engine::AssetObject*>(m_Context.Get()))
            return StartGlobally(m_Context);
        return StartOn(dynamic_cast<engine::Component*>(m_Context.Get()));
    });
}

bool DelayedEvent::TryInvokeOn(engine::Component* component) {
    return Fire([this, component] {
        // An enabled hub stands for its keyed runner. The null context makes StartGlobally use a
        // fresh key instead of the hub's.
        const bool isHub = dynamic_cast<ActiveScene*>(component) && component->IsActiveAndEnabled();
        return isHub ? StartGlobally(nullptr) : StartOn(component);
    });
}

bool DelayedEvent::TryInvokeOnActiveScene() {
    return Fire([this] { return StartGlobally(m_Context); });
}

bool DelayedEvent::TryInvokeOnce() {
    // A disabled event counts as done and gives true without firing. The switch goes off only
    // after TryInvoke, which would refuse otherwise; a firing already pending still runs, as
    // InvokePayload ignores the switch.
    if (IsEnabled() && !TryInvoke()) return false;
    SetEnabled(false);
    return true;
}

bool DelayedEvent::TryCancelInvoke() {
    // The handle is taken out first, so the event can fire again even when there turns out to be
    // nothing left to stop.
    const auto handle = std::exchange(_firing.handle, std::nullopt);
    if (!handle) return false;
    if (const RoutineKey* key = std::get_if<RoutineKey>(&*handle)) {
        if (key->IsDestroyed()) return false;
        ActiveScene::Routines().Halt(*key);
        return true;
    }
    const auto& [component, routine] = std::get<OnComponent>(*handle);
    if (!component || !component->IsActiveAndEnabled()) return false;
    routine.Stop();
    return true;
}

Routine DelayedEvent::InvokeRoutine() {
    return m_ScaledTime ? ScaledInvokeRoutine(m_Delay.FSeconds()) : DelayedRoutine(Payload(), m_Delay);
}

Routine DelayedEvent::ScaledInvokeRoutine(float seconds) {
    return AfterScaledSeconds(Payload(), seconds);
}

void DelayedEvent::InvokePayload() {
    RunNonFatal([this] { Calls().Invoke(); }, m_Context);
    // Cleared after the listeners, so one that calls TryInvoke during a delayed firing is refused.
    _firing.handle.reset();
}

bool DelayedEvent::Fire(const std::function<bool()>& start) {
    if (!IsEnabled() || _firing.handle) return false;
    // Under a frame the listeners run inside this call, and no handle is left to cancel.
    if (m_Delay >= TimeInterval::Frame) return start();
    Calls().Invoke();
    return true;
}

bool DelayedEvent::StartOn(engine::Component* component) {
    if (!component || !component->IsActiveAndEnabled()) return false;
    _firing.handle = OnComponent{component, component->StartRoutine(InvokeRoutine())};
    return true;
}

bool DelayedEvent::StartGlobally(const engine::Object* context) {
    std::string freshKey;
    if (context) {
        ActiveScene::Routines().Run(InvokeRoutine(), context);
    } else {
        ActiveScene::Routines().Run(InvokeRoutine(), &freshKey);
    }
    // Built after Run, which was given the address of freshKey.
    _firing.handle = context ? RoutineKey(context) : RoutineKey(freshKey);
    return true;
}

std::function<void()> DelayedEvent::Payload() {
    // The routine holds only a weak pointer to this box. Once the event is gone the lock fails,
    // and the listeners copied when the routine was made are called instead.
    if (!_firing.self) _firing.self = std::make_shared<DelayedEvent*>(this);
    return [self = std::weak_ptr(_firing.self), calls = Calls()] {
        if (const auto event = self.lock()) {
            (*event)->InvokePayload();
        } else {
            RunNonFatal([&] { calls.Invoke(); });
        }
    };
}

}  // namespace core
