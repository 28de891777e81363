#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class RoutineScheduler;
struct RunningRoutine;

/// What a routine is waiting for. Every wait lasts at least until the next time its part of the frame comes round.
struct Wait {
    enum class Kind { Frames, Seconds, RealSeconds, EndOfFrame, FixedStep, Condition };

    Kind kind = Kind::Frames;
    /// Frames or seconds.
    double amount = 1;
};

/// A wait for something to become true. It is tested at once, and then every frame.
struct ConditionWait {
    std::function<bool()> isOver;
};

/// Resumes after the next frame's updates, as do all waits but the last two here.
constexpr Wait NextFrame() {
    return {};
}
constexpr Wait Frames(int count) {
    return {Wait::Kind::Frames, static_cast<double>(count)};
}
/// In game time. A wait of 0 is the next frame.
constexpr Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
constexpr Wait RealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
/// Resumes after drawing; asked for there, after the next frame's.
constexpr Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}
constexpr Wait FixedStep() {
    return {Wait::Kind::FixedStep};
}

/// The lambda should capture only `this` and plain values: g++ 12 destroys other captures twice inside a co_await.
inline ConditionWait Until(std::function<bool()> isOver) {
    return {std::move(isOver)};
}

/// A started routine, to stop it or to wait for it. An empty handle is one that is not running.
class RoutineHandle {
public:
    RoutineHandle() = default;

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// A routine may stop itself: the running step finishes, and then it is freed.
    void Stop() const;

private:
    friend class RoutineScheduler;

    std::weak_ptr<RunningRoutine> _routine;
};

/// Work spread over frames, written as a coroutine. Calling the function only makes the routine: it runs when given to
/// Component::StartRoutine or awaited by another. It takes its parameters by value and is never a capturing lambda.
///
///     Routine Door::Open(float delay) {
///         co_await engine::Seconds(delay);
///         co_await Swing();  // runs inside this one, and is stopped with it
///     }
///
/// It can await a Wait, Until(...), another Routine or a RoutineHandle. An exception passes to the routine that awaits
/// it; one that nobody catches is logged and ends the routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_frame, other._frame);
        return *this;
    }
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(_frame); }

    struct Pause {
        bool isOver;

        bool await_ready() const { return isOver; }
        void await_suspend(std::coroutine_handle<>) const {}
        void await_resume() const {}
    };

    struct Nested {
        Frame inner;

        bool await_ready() const { return !inner || inner.done(); }
        void await_suspend(Frame outer) const;
        void await_resume() const;
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        Frame outer;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Pause await_transform(Wait wait);
        Pause await_transform(const ConditionWait& wait);
        Pause await_transform(const RoutineHandle& other);
        Nested await_transform(const Routine& inner) { return {inner._frame}; }
    };

private:
    friend class RoutineScheduler;

    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

}  // namespace engine

using engine::Routine;
