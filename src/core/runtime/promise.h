#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "core/foundation/exceptions.h"
#include "core/foundation/type_members.h"
#include "core/logging/konsole.h"
#include "core/runtime/active_scene.h"
#include "engine/base/event.h"
#include "engine/describe/enum_names.h"

namespace core {

enum class PromiseState { Pending, Failed, Forgotten, Succeeded };
DESCRIBE_ENUM(PromiseState, Pending, Failed, Forgotten, Succeeded)

/// A result to come, for the main thread. This is a handle: copies are the same promise. Settling it calls nobody;
/// handlers that were added while it was pending are called by the first step after that, so somebody must await it.
///
///     const auto promise = WebRequests::PromiseText(request);
///     promise.Succeeded(this, &Session::OnReply);
///     promise.AwaitRoutine();
template <class T>
class Promise {
public:
    using State = PromiseState;

    /// Unless squelched, a failure's exception is reported as non-fatal on delivery.
    explicit Promise(bool squelchDefaultFailAction = false) : _body(std::make_shared<Body>()) {
        if (!squelchDefaultFailAction) AddDefaultFailureAction();
    }

    static Promise ForgetOnArrival(bool squelch = false) { return Promise(squelch).Forget(); }
    static Promise FailOnArrival(T flotsam, bool squelch = false) {
        return Promise(squelch).FailWith(std::move(flotsam));
    }
    static Promise FailOnArrival(std::exception_ptr ex, bool squelch = false) { return Promise(squelch).FailWith(ex); }
    static Promise SucceedOnArrival(T value, bool squelch = false) {
        return Promise(squelch).CompleteWith(std::move(value));
    }

    /// In any state: provisional, the result, or what a failure left.
    const T& Value() const { return _body->value; }
    State GetState() const { return _body->state; }
    bool IsCompleted() const { return GetState() != State::Pending; }
    bool IsForgotten() const { return GetState() == State::Forgotten; }
    bool IsSucceeded() const { return GetState() == State::Succeeded; }
    bool IsFailed() const { return GetState() == State::Failed; }
    bool operator==(const Promise&) const = default;

    // These add a handler as engine::Event::Add does: a callable, or an owner and its member function or a callable.
    // Once the promise is complete, the handler is called at once if the outcome is its own, and otherwise dropped.
    /// The handler takes `const T&`.
    engine::ListenerId Succeeded(auto... handler) const {
        return Subscribe(_body->onSucceeded, IsSucceeded(), Adding(std::move(handler)...), T(Value()));
    }
    /// The handler takes a `std::exception_ptr`, which is null for a failure without one and after delivery.
    engine::ListenerId Failed(auto... handler) const {
        return Subscribe(_body->onFailed, IsFailed(), Adding(std::move(handler)...), _body->exception);
    }
    engine::ListenerId Completed(auto... handler) const {
        return Subscribe(_body->onCompleted, IsCompleted(), Adding(std::move(handler)...));
    }
    void RemoveSucceeded(auto... handler) const { _body->onSucceeded.Remove(handler...); }
    void RemoveFailed(auto... handler) const { _body->onFailed.Remove(handler...); }
    void RemoveCompleted(auto... handler) const { _body->onCompleted.Remove(handler...); }
    void SquelchDefaultFailureAction() const { RemoveFailed(std::exchange(_body->defaultFailureAction, {})); }

    /// Sets the value of a pending promise and leaves it pending.
    const Promise& Maybe(T value) const {
        if (!IsCompleted()) _body->value = std::move(value);
        return *this;
    }
    const Promise& Complete() const {
        if (!IsCompleted()) _body->state = State::Succeeded;
        return *this;
    }
    /// Also replaces the value of a promise that has succeeded.
    const Promise& CompleteWith(T value) const {
        if (Complete().IsSucceeded()) _body->value = std::move(value);
        return *this;
    }
    /// From any state.
    const Promise& Forget() const {
        _body->state = State::Forgotten;
        return *this;
    }

    // A promise that has succeeded refuses these with a warning.
    const Promise& Fail() const {
        if (IsSucceeded()) {
            Konsole::Warn<Promise>("Cannot fail a Promise once it's already completed!");
        } else {
            _body->state = State::Failed;
        }
        return *this;
    }
    const Promise& FailWith(T flotsam) const {
        if (Fail().IsFailed()) _body->value = std::move(flotsam);
        return *this;
    }
    /// A second exception is delivered together with the first.
    const Promise& FailWith(const std::exception_ptr& ex) const {
        std::exception_ptr& held = _body->exception;
        if (Fail().IsFailed() && ex && ex != held) held = held ? MultiException::Create(held, ex) : ex;
        return *this;
    }
    /// With an exception that is never logged.
    const Promise& FailWithBrief(const std::string& msg = FauxException::DEFAULT_MSG) const {
        return FailWith(std::make_exception_ptr(FauxException(msg)));
    }

    /// One step: true while pending; otherwise it calls the waiting handlers, those of the outcome first. A handler may
    /// drop the promise, or reset it and use it again.
    bool MoveNext() const {
        if (!IsCompleted()) return true;
        const State state = GetState();
        const T value = Value();
        const auto exception = std::exchange(_body->exception, nullptr);
        const auto onSucceeded = Detach(_body->onSucceeded);
        const auto onFailed = Detach(_body->onFailed);
        const auto onCompleted = Detach(_body->onCompleted);
        if (state == State::Succeeded) onSucceeded.Invoke(value);
        if (state == State::Failed) onFailed.Invoke(exception);
        onCompleted.Invoke();
        return false;
    }
    /// Steps the promise every frame until it has delivered: `co_await promise.Await()`.
    Routine Await() const { return StepUntilDelivered(*this); }

    // These deliver at once if the promise is complete, and otherwise await it on the hub's runner.
    void AwaitRoutine() const {
        if (MoveNext()) ActiveScene::Routines().Run(Await());
    }
    void AwaitRoutine(const RoutineKey& key) const {
        if (MoveNext()) ActiveScene::Routines().Run(Await(), key);
    }
    /// Writes the fresh key, or an empty text when there was nothing to wait for.
    void AwaitRoutine(std::string* key) const {
        key->clear();
        if (MoveNext()) ActiveScene::Routines().Run(Await(), key);
    }
    /// Delivers now. Nothing could settle a pending promise meanwhile, so for one it throws rather than hang.
    void AwaitBlocking() const {
        if (MoveNext()) throw InvalidOperationException("A pending Promise cannot be awaited by blocking.");
    }

    /// Pending again, with no value and no handler but the default one.
    void Reset() const {
        _body->value = T();
        _body->state = State::Pending;
        _body->exception = nullptr;
        _body->onSucceeded.Clear();
        _body->onFailed.Clear();
        _body->onCompleted.Clear();
        AddDefaultFailureAction();
    }
    void Dispose() const {
        const Promise held = *this;
        held.MoveNext();
        held.Reset();
    }

    std::string ToString() const;

private:
    struct Body {
        T value{};
        State state = State::Pending;
        std::exception_ptr exception;
        engine::Event<const T&> onSucceeded;
        engine::Event<std::exception_ptr> onFailed;
        engine::Event<> onCompleted;
        engine::ListenerId defaultFailureAction{};
    };

    static Routine StepUntilDelivered(Promise promise) {
        while (promise.MoveNext()) co_await engine::NextFrame();
    }

    static auto Adding(auto... handler) {
        return [=](auto& chain) { return chain.Add(handler...); };
    }

    template <class Chain>
    engine::ListenerId Subscribe(Chain& chain, bool isDue, auto add, auto... outcome) const {
        if (!IsCompleted()) return add(chain);
        Chain now;
        add(now);
        if (isDue) now.Invoke(outcome...);
        return engine::ListenerId::None;
    }

    template <class Chain>
    static Chain Detach(Chain& chain) {
        Chain detached = chain;
        chain.Clear();
        return detached;
    }

    void AddDefaultFailureAction() const {
        _body->defaultFailureAction = _body->onFailed.Add([](const std::exception_ptr& ex) { Konsole::NFE(ex); });
    }

    std::shared_ptr<Body> _body;
};

template <class T>
std::string Promise<T>::ToString() const {
    return fmt::format("{0}({1}): \"{2}\"", TypeMembers::NiceName(typeid(Promise)), engine::EnumName(GetState()),
                       Value());
}

}  // namespace core
