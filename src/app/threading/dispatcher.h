#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace app {

using Action = std::function<void()>;

class IDispatcher {
public:
    virtual ~IDispatcher() = default;

    /// On the main thread the action runs inside this call; from any other it is queued.
    virtual void InvokeAsync(Action action) = 0;
    /// Returns once the action has run. Its exception reaches the caller, on whichever thread.
    virtual void Invoke(Action action) = 0;
    virtual bool IsMainThread() const = 0;
};

/// A queue of work for the thread that made it.
class MainQueueDispatcher : public IDispatcher {
public:
    void InvokeAsync(Action action) override;
    void Invoke(Action action) override;
    bool IsMainThread() const override { return std::this_thread::get_id() == _mainThread; }

    /// Runs what is queued now, oldest first. An exception reaches the caller and leaves the rest for the next time.
    void RunQueue();

private:
    std::size_t QueuedCount();
    Action Dequeue();

    const std::thread::id _mainThread = std::this_thread::get_id();
    std::mutex _lock;
    std::deque<Action> _actions;
};

/// The app's main-thread queue, which the application context makes and drains every frame. Any use before Init throws
/// std::logic_error.
class GlobalDispatcher {
public:
    /// The calling thread becomes the main thread.
    static void Init();

    static bool IsMainThread();
    static void InvokeAsync(Action action);
    static void Invoke(Action action);
    static void RunQueue();

    // These start a routine on the GlobalContext, so they are for the main thread. Without a context the first two
    // throw and the last drops the action.
    static void InvokeAfterEndOfFrame(Action action);
    static void InvokeAfterNumberOfFrames(int frames, Action action);
    /// `delay` is in seconds of game time.
    static void InvokeAfterDelay(float delay, Action action);

private:
    static void ValidationCheck();

    static inline std::unique_ptr<MainQueueDispatcher> MAIN_QUEUE_DISPATCHER;
};

}  // namespace app
