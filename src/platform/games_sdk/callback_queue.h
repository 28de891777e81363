#pragma once

#include <deque>
#include <functional>

#include "engine/base/object.h"

namespace platform {

/// Calls back into the game as Android does: on another thread, and in order. Calls leave at the end of a frame, so on
/// virtual time the game always hears of them in the next one. Used from the main thread.
class CallbackQueue : public engine::Object {
public:
    CallbackQueue();

    void Post(std::function<void()> call);
    /// Holds back what is posted from now on, until the game has had a whole frame with what was posted before.
    void WaitAFrame();

private:
    void Send();

    /// An empty call ends a frame's batch.
    std::deque<std::function<void()>> _calls;
    bool _isSending = false;
};

}  // namespace platform
