#pragma once

#include <concepts>
#include <functional>

#include "engine/base/event.h"

namespace app {

/// The base of every event on the bus.
struct Observable {};

/// The app-wide event bus. A post calls, at once and in the order added, the listeners of exactly the type that it was
/// posted as. It walks a snapshot, skips listeners whose owner has been destroyed, and lets a listener's exception
/// reach the sender. Main thread only.
///
///     GlobalObserver::AddObserver<OnGameStartEvent>(this, &Radar::OnGameStart);  // takes a const OnGameStartEvent&
class GlobalObserver {
public:
    /// `listener` is a member function of `owner`, or any callable. An owner that is no Object must remove it in time.
    template <std::derived_from<Observable> T, class Owner, class Listener>
    static engine::ListenerId AddObserver(Owner* owner, Listener listener) {
        return Checked(Listeners<T>().Add(owner, std::move(listener)));
    }
    template <std::derived_from<Observable> T>
    static engine::ListenerId AddObserver(std::function<void(const T&)> listener) {
        return Checked(Listeners<T>().Add(std::move(listener)));
    }

    /// Takes back one adding.
    template <std::derived_from<Observable> T, class Owner, class Method>
    static void RemoveObserver(Owner* owner, Method method) {
        Listeners<T>().Remove(owner, method);
    }
    template <std::derived_from<Observable> T>
    static void RemoveObserver(engine::ListenerId id) {
        Listeners<T>().Remove(id);
    }

    template <std::derived_from<Observable> T>
    static void NotifyObservers(const T& observable) {
        Listeners<T>().Invoke(observable);
    }

private:
    template <class T>
    static engine::Event<const T&>& Listeners() {
        // Never destroyed: static objects may still unsubscribe while the process exits.
        static auto& listeners = *new engine::Event<const T&>;
        return listeners;
    }

    static engine::ListenerId Checked(engine::ListenerId id) {
        if (id == engine::ListenerId::None) engine::LogError("An empty callback cannot observe an event");
        return id;
    }
};

/// Gives the event type `T`, which derives from this, the bus's operations as its own.
template <class T>
struct BasicObservable : Observable {
    static engine::ListenerId AddObserver(auto... listener) { return GlobalObserver::AddObserver<T>(listener...); }
    static void RemoveObserver(auto... listener) { GlobalObserver::RemoveObserver<T>(listener...); }
    static void NotifyObservers(const T& event) { GlobalObserver::NotifyObservers<T>(event); }
    static void NotifyObservers() { NotifyObservers(T()); }
};

}  // namespace app
