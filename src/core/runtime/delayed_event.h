#pragma once

#include <memory>
#include <optional>
#include <variant>

#include "core/runtime/events.h"
#include "core/runtime/routine_key.h"
#include "core/time/time_interval.h"
#include "engine/scene/component.h"

namespace core {

/// A switched event that fires after a delay, or at once when that is under a frame. One firing is pending at a time:
/// the TryInvoke operations are false while there is one, and while the event is disabled.
class DelayedEvent : public VoidEvent {
public:
    static constexpr bool DEFAULT_SCALED_TIME = false;

    DelayedEvent() = default;
    explicit DelayedEvent(TimeInterval delay, bool isScaled = DEFAULT_SCALED_TIME);

    TimeInterval Delay() const { return m_Delay; }
    void SetDelay(TimeInterval delay) { m_Delay = delay; }
    bool IsScaledTime() const { return m_ScaledTime; }
    void SetScaledTime(bool isScaled) { m_ScaledTime = isScaled; }
    bool RunsGlobally() const { return m_RunInGlobalContext; }
    /// A firing runs on the context if that is a component, and otherwise on the hub's runner under the context's key.
    void SetContext(engine::Object* context, bool runsGlobally = false);

    bool TryInvoke() override;
    bool TryInvokeOn(engine::Component* component);
    bool TryInvokeOnActiveScene();
    /// Fires if enabled and then disables. False only when a firing was refused, which leaves it enabled.
    bool TryInvokeOnce();
    /// A firing under the context's key is stopped together with all else that runs under it.
    bool TryCancelInvoke();

    /// Waits out the delay and calls InvokePayload. It may outlive the event, and then calls the listeners of now.
    Routine InvokeRoutine();
    Routine ScaledInvokeRoutine(float seconds);
    /// Calls the listeners, enabled or not, and makes the event ready to fire again. An exception is reported.
    void InvokePayload();

private:
    struct OnComponent {
        Ref<engine::Component> component;
        engine::RoutineHandle routine;
    };

    /// Belongs to one event at one address, so a copy of the event starts without.
    struct Firing {
        Firing() = default;
        Firing(const Firing&) {}
        Firing& operator=(const Firing&) { return *this; }

        std::optional<std::variant<RoutineKey, OnComponent>> handle;
        std::shared_ptr<DelayedEvent*> self;
    };

    bool Fire(const std::function<bool()>& start);
    bool StartOn(engine::Component* component);
    bool StartGlobally(const engine::Object* context);
    std::function<void()> Payload();

    Ref<engine::Object> m_Context;
    bool m_RunInGlobalContext = false;
    bool m_ScaledTime = DEFAULT_SCALED_TIME;
    TimeInterval m_Delay = TimeInterval::Frame;
    Firing _firing;

    DESCRIBE(DelayedEvent, (VoidEvent), m_Context, m_RunInGlobalContext, m_ScaledTime, m_Delay)
};

}  // namespace core
