/*
 * Collects calls and, in the layout phase of a frame, hands those before the next pause to the
 * thread pool as one batch; no further batch starts until that one has finished.
 */
#include "platform/games_sdk/callback_queue.h"

#include "engine/base/threads.h"
#include "engine/scene/frame.h"

namespace platform {

CallbackQueue::CallbackQueue() {
    engine::OnFrame(engine::FramePhase::Layout).Add(this, &CallbackQueue::Send);
}

void CallbackQueue::Post(std::function<void()> call) {
    _calls.push_back(std::move(call));
}

void CallbackQueue::WaitAFrame() {
    _calls.emplace_back();
}

void CallbackQueue::Send() {
    if (_isSending || _calls.empty()) return;
    // With A, B, an empty call and C queued, A and B leave now, the empty one is dropped, and C
    // waits for a later frame.
    const auto pause = std::ranges::find_if(_calls, [](const auto& call) { return !call; });
    const std::vector batch(_calls.begin(), pause);
    _calls.erase(_calls.begin(), pause == _calls.end() ? pause : pause + 1);

    _isSending = true;
    engine::ThreadPool::Run(
        [batch] {
            for (const auto& call : batch) engine::Guarded("a callback of the games SDK", call);
        },
        [self = Ref(this)] {
            if (self) self->_isSending = false;
        });
}

}  // namespace platform
