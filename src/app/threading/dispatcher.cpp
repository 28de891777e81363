#include "app/threading/dispatcher.h"

#include <future>

#include "app/context/global_context.h"

namespace app {
namespace {

Routine AfterFrames(int frames, Action action) {
    for (int frame = 0; frame < frames; ++frame) co_await engine::EndOfFrame();
    action();
}

Routine AfterDelay(float delay, Action action) {
    co_await engine::Seconds(delay);
    action();
}

}  // namespace

void MainQueueDispatcher::InvokeAsync(Action action) {
    if (IsMainThread()) return action();
    const std::lock_guard lock(_lock);
    _actions.push_back(std::move(action));
}

void MainQueueDispatcher::Invoke(Action action) {
    // Only the queue owns the task, so dropping the queue releases the caller too.
    auto task = std::make_shared<std::packaged_task<void()>>(std::move(action));
    std::future<void> done = task->get_future();
    InvokeAsync([task = std::move(task)] { (*task)(); });
    done.get();
}

void MainQueueDispatcher::RunQueue() {
    for (std::size_t count = QueuedCount(); count > 0; --count) {
        if (const Action action = Dequeue()) action();
    }
}

std::size_t MainQueueDispatcher::QueuedCount() {
    const std::lock_guard lock(_lock);
    return _actions.size();
}

Action MainQueueDispatcher::Dequeue() {
    const std::lock_guard lock(_lock);
    if (_actions.empty()) return {};
    Action action = std::move(_actions.front());
    _actions.pop_front();
    return action;
}

void GlobalDispatcher::Init() {
    MAIN_QUEUE_DISPATCHER = std::make_unique<MainQueueDispatcher>();
}

void GlobalDispatcher::ValidationCheck() {
    if (!MAIN_QUEUE_DISPATCHER) throw std::logic_error("Call GlobalDispatcher.Init() first.");
}

bool GlobalDispatcher::IsMainThread() {
    ValidationCheck();
    return MAIN_QUEUE_DISPATCHER->IsMainThread();
}

void GlobalDispatcher::InvokeAsync(Action action) {
    ValidationCheck();
    MAIN_QUEUE_DISPATCHER->InvokeAsync(std::move(action));
}

void GlobalDispatcher::Invoke(Action action) {
    ValidationCheck();
    MAIN_QUEUE_DISPATCHER->Invoke(std::move(action));
}

void GlobalDispatcher::RunQueue() {
    ValidationCheck();
    MAIN_QUEUE_DISPATCHER->RunQueue();
}

void GlobalDispatcher::InvokeAfterEndOfFrame(Action action) {
    InvokeAfterNumberOfFrames(1, std::move(action));
}

void GlobalDispatcher::InvokeAfterNumberOfFrames(int frames, Action action) {
    ValidationCheck();
    IContext* context = GlobalContext::Get();
    if (!context) throw std::logic_error("Setup GlobalContext first.");
    context->StartRoutine(AfterFrames(frames, std::move(action)));
}

void GlobalDispatcher::InvokeAfterDelay(float delay, Action action) {
    ValidationCheck();
    if (IContext* context = GlobalContext::Get()) context->StartRoutine(AfterDelay(delay, std::move(action)));
}

}  // namespace app
