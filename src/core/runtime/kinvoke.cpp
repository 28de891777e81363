/*
 * Builds countdown routines and queues them on the hub's runner, or calls the action directly when
 * there is nothing to wait for. The condition is tested right before the action, not when the
 * request is made.
 */
#include "core/runtime/kinvoke.h"

#include "core/runtime/active_scene.h"
#include "core/runtime/events.h"

namespace core {

namespace {

void CallIf(const KInvoke::Action& action, const KInvoke::Condition& condition) {
    if (action && (!condition || condition())) action();
}

}  // namespace

Routine DelayedRoutine(std::function<void()> payload, TimeInterval delay, std::function<bool()> condition) {
    if (!payload) co_return;
    while (delay.Ticks >= 1) {
        // Counting before the wait makes the starting frame count: a delay used up by one MoveNext
        // waits for exactly one frame.
        delay.MoveNext();
        co_await engine::NextFrame();
    }
    RunNonFatal([&] { CallIf(payload, condition); });
}

Routine DelayedRoutine(std::function<void()> payload, int frameDelay, std::function<bool()> condition) {
    return DelayedRoutine(std::move(payload), TimeInterval::OfFrames(frameDelay), std::move(condition));
}

Routine DelayedRoutine(std::function<void()> payload, std::function<bool()> condition) {
    return DelayedRoutine(std::move(payload), TimeInterval::Epsilon, std::move(condition));
}

void KInvoke::NextFrame(Action action, Condition ifTrue) {
    AfterDelay(std::move(action), TimeInterval::Epsilon, std::move(ifTrue));
}

void KInvoke::NextFrame(Action action, const engine::Object* ifAlive, Condition ifTrue) {
    AfterDelay(std::move(action), TimeInterval::Epsilon, ifAlive, std::move(ifTrue));
}

void KInvoke::AfterDelay(Action action, TimeInterval delay, Condition ifTrue) {
    // On this direct path an exception reaches the caller, whereas the routine reports it.
    if (delay.Ticks <= 0) return CallIf(action, ifTrue);
    ActiveScene::Routines().Run(DelayedRoutine(std::move(action), delay, std::move(ifTrue)));
}

void KInvoke::AfterDelay(Action action, TimeInterval delay, const engine::Object* ifAlive, Condition ifTrue) {
    // A null object drops the action, even one without a delay.
    if (!ifAlive) return;
    if (delay.Ticks <= 0) return CallIf(action, ifTrue);
    ActiveScene::Routines().Run(DelayedRoutine(std::move(action), delay, std::move(ifTrue)), ifAlive);
}

}  // namespace core
