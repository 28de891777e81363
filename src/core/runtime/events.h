#pragma once

#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/describe/describe.h"
#include "engine/scene/wired_event.h"

namespace engine {
class Scene;
}

namespace core {

class IEnableable {
public:
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool isEnabled) = 0;

protected:
    ~IEnableable() = default;
};

/// Runs `work`; an exception is reported as non-fatal and goes no further. False when it threw.
bool RunNonFatal(const std::function<void()>& work, const engine::Object* context = nullptr);

/// An event with a switch, which starts off. A scene file sets it as `<m_OnUpdate m_IsEnabled="true" calls="A:B"/>`.
template <class... Args>
class SwitchedEvent : public IEnableable {
public:
    SwitchedEvent() = default;
    explicit SwitchedEvent(bool isEnabled) : m_IsEnabled(isEnabled) {}
    SwitchedEvent(std::function<void(Args...)> listener, bool isEnabled) : m_IsEnabled(isEnabled) {
        Add(std::move(listener));
    }
    virtual ~SwitchedEvent() = default;

    bool IsEnabled() const override { return m_IsEnabled; }
    void SetEnabled(bool isEnabled) override { m_IsEnabled = isEnabled; }

    /// These take what engine::Event's do.
    engine::ListenerId Add(auto... listener) { return _calls.Add(std::move(listener)...); }
    void Remove(auto... listener) { _calls.Remove(listener...); }

    /// A listener's exception reaches the caller.
    virtual void Invoke(Args... args) const {
        if (m_IsEnabled) _calls.Invoke(args...);
    }
    /// Invokes with default arguments. False when disabled, or when a listener threw, which is reported.
    virtual bool TryInvoke() {
        return m_IsEnabled && RunNonFatal([this] { Invoke(Args()...); });
    }

protected:
    const engine::WiredEvent<Args...>& Calls() const { return _calls; }

private:
    bool m_IsEnabled = false;
    engine::WiredEvent<Args...> _calls;

    DESCRIBE(SwitchedEvent, (), m_IsEnabled, _calls)
};

using VoidEvent = SwitchedEvent<>;

/// A switched event about one thing. Listeners that do not care which are called after those that do.
template <class T = engine::Object*>
class ThingEvent : public SwitchedEvent<T> {
public:
    using SwitchedEvent<T>::SwitchedEvent;
    ThingEvent(std::function<void()> listener, bool isEnabled) : SwitchedEvent<T>(isEnabled) {
        AddListener(std::move(listener));
    }

    engine::ListenerId AddListener(auto... listener) { return m_VoidListeners.Add(std::move(listener)...); }
    void RemoveListener(auto... listener) { m_VoidListeners.Remove(listener...); }

    void Invoke(T thing) const override {
        if (!this->IsEnabled()) return;
        SwitchedEvent<T>::Invoke(thing);
        m_VoidListeners.Invoke();
    }

private:
    engine::Event<> m_VoidListeners;

    DESCRIBE(ThingEvent, (SwitchedEvent<T>))
};

using SceneEvent = ThingEvent<engine::Scene*>;

/// Adds a listener to an event that may not exist yet; one made here is enabled.
template <std::derived_from<IEnableable> SomeEvent, class Listener>
engine::ListenerId operator+=(std::optional<SomeEvent>& event, Listener listener) {
    if (!event) event.emplace(true);
    if constexpr (std::is_invocable_v<Listener> && requires { event->AddListener(listener); }) {
        return event->AddListener(std::move(listener));
    } else {
        return event->Add(std::move(listener));
    }
}

}  // namespace core
