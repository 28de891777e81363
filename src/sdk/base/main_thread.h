#pragma once

#include <deque>
#include <functional>
#include <thread>

namespace sdk {

/// The SDK's record of the thread that runs the frames.
class EngineMainThread {
public:
    static void Initialize() { _mainThread = std::this_thread::get_id(); }
    static void EnsureInitialized() { Initialize(); }
    /// Marks an operation that belongs on the main thread; it checks nothing.
    static void AssertIsMainThread() {}

private:
    static inline std::thread::id _mainThread;
};

class ResponseDispatcher {
public:
    explicit ResponseDispatcher(std::function<void()> action) : _action(std::move(action)) {}

    void DispatchResponse() const {
        if (_action) _action();
    }

private:
    std::function<void()> _action;
};

/// Responses that wait for the SDK's turn in the frame. Main thread only.
class ResponseManager {
public:
    static inline std::deque<ResponseDispatcher> responseQueue;

    static void StaticInit() { responseQueue.clear(); }

    /// Also runs the responses that are added meanwhile.
    static void DispatchResponseOnUiThread() {
        while (!responseQueue.empty()) {
            const ResponseDispatcher response = std::move(responseQueue.front());
            responseQueue.pop_front();
            response.DispatchResponse();
        }
    }
};

}  // namespace sdk
