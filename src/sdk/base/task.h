#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/base/threads.h"

namespace sdk {

/// The answer to a request, which any thread may give, once. Copies share it.
template <class T>
class Task {
public:
    static Task FromResult(T value) {
        Task task;
        task.Complete(std::move(value));
        return task;
    }

    /// Only the first call counts.
    void Complete(T value) const {
        const std::lock_guard lock(_state->mutex);
        if (_state->value) return;
        _state->value = std::move(value);
        for (auto& continuation : std::exchange(_state->continuations, {})) Post(std::move(continuation));
    }

    /// Nothing while it is pending.
    std::optional<T> Value() const {
        const std::lock_guard lock(_state->mutex);
        return _state->value;
    }

    /// Runs `continuation` on the main thread, at the start of a frame after the answer has come.
    void Then(std::function<void(const T&)> continuation) const {
        const std::lock_guard lock(_state->mutex);
        if (_state->value) {
            Post(std::move(continuation));
        } else {
            _state->continuations.push_back(std::move(continuation));
        }
    }

private:
    struct State {
        std::mutex mutex;
        std::optional<T> value;
        std::vector<std::function<void(const T&)>> continuations;
    };

    void Post(std::function<void(const T&)> continuation) const {
        engine::MainThread::Post([continuation, state = _state] { continuation(*state->value); });
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};

}  // namespace sdk
