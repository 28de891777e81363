#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/threading/dispatcher.h"
#include "engine/base/event.h"
#include "engine/base/threads.h"

namespace app {

enum class FutureState { Pending, Processing, Success, Error };

/// The result of work on a pool thread, handed to callbacks on the main thread. Copies share one result. A callback
/// takes the finished future and is given alone or after its owner, as for an Event; one whose owner has been destroyed
/// is skipped.
///
///     Future<int>().Process([text] { return Count(text); }).OnSuccess(this, &Counter::OnCounted);
template <class T>
class Future {
public:
    FutureState State() const { return _shared->state; }
    /// The default value unless it succeeded.
    const T& Value() const { return _shared->value; }
    /// The exception's message; empty unless it failed.
    const std::string& Error() const { return _shared->error; }

    /// The future stays in Processing until a later frame, however fast `work` is, so that a run repeats exactly.
    Future Process(std::function<T()> work) const {
        RequirePending("Cannot process future that isn't in Pending state");
        _shared->state = FutureState::Processing;
        const auto outcome = std::make_shared<Outcome>();
        engine::ThreadPool::Run([outcome, work = std::move(work)] { outcome->Take(work); },
                                [outcome, self = *this] { self.Finish(std::move(*outcome)); });
        return *this;
    }
    void Assign(T value) const {
        RequirePending("Cannot assign future that isn't in the Pending state");
        Finish({FutureState::Success, std::move(value)});
    }
    void Fail(const std::exception& error) const {
        RequirePending("Cannot fail future that isn't in the Pending state");
        Finish({FutureState::Error, T(), error.what()});
    }

    // On a future that has already ended that way, the callback runs inside the call.
    Future OnSuccess(auto... callback) const { return Subscribe(FutureState::Success, callback...); }
    Future OnError(auto... callback) const { return Subscribe(FutureState::Error, callback...); }
    Future OnComplete(auto... callback) const { return OnSuccess(callback...).OnError(callback...); }

private:
    using Callbacks = engine::Event<const Future&>;

    struct Outcome {
        FutureState state = FutureState::Error;
        T value{};
        std::string error;

        void Take(const std::function<T()>& work) {
            try {
                value = work();
                state = FutureState::Success;
            } catch (const std::exception& exception) {
                error = exception.what();
            }
        }
    };

    struct Shared {
        std::atomic<FutureState> state = FutureState::Pending;
        T value{};
        std::string error;
        Callbacks successCallbacks;
        Callbacks errorCallbacks;

        Callbacks& For(FutureState end) { return end == FutureState::Success ? successCallbacks : errorCallbacks; }
    };

    void RequirePending(const char* message) const {
        if (State() != FutureState::Pending) throw std::logic_error(message);
    }

    void Finish(Outcome outcome) const {
        _shared->value = std::move(outcome.value);
        _shared->error = std::move(outcome.error);
        _shared->state = outcome.state;
        GlobalDispatcher::InvokeAsync([self = *this] { self.Flush(); });
    }

    void Flush() const {
        const Callbacks due = _shared->For(State());
        _shared->successCallbacks.Clear();
        _shared->errorCallbacks.Clear();
        due.Invoke(*this);
    }

    template <class... Callback>
    Future Subscribe(FutureState end, Callback... callback) const {
        const FutureState state = State();
        if (state == end) {
            Callbacks late;
            late.Add(callback...);
            GlobalDispatcher::InvokeAsync([late, self = *this] { late.Invoke(self); });
        } else if (state == FutureState::Pending || state == FutureState::Processing) {
            Callbacks& callbacks = _shared->For(end);
            if constexpr ((std::is_member_function_pointer_v<Callback> || ...)) {
                if (callbacks.Contains(callback...)) return *this;
            }
            callbacks.Add(callback...);
        }
        return *this;
    }

    std::shared_ptr<Shared> _shared = std::make_shared<Shared>();
};

}  // namespace app
