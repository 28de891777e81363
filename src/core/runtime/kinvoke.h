#pragma once

#include <functional>

#include "core/time/time_interval.h"
#include "engine/base/object.h"
#include "engine/scene/routine.h"

namespace core {

/// A routine that counts down frames or unscaled time, the frame of its start included, and then calls `payload` if
/// `condition` is empty or holds. An exception from either is reported.
Routine DelayedRoutine(std::function<void()> payload, TimeInterval delay, std::function<bool()> condition = {});
Routine DelayedRoutine(std::function<void()> payload, int frameDelay, std::function<bool()> condition = {});
/// On the next frame.
Routine DelayedRoutine(std::function<void()> payload, std::function<bool()> condition = {});

/// Calls an action later, from the hub's runner, if `ifTrue` is empty or holds by then. Destroying `ifAlive` cancels
/// it.
class KInvoke {
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    static void NextFrame(Action action, Condition ifTrue = {});
    static void NextFrame(Action action, const engine::Object* ifAlive, Condition ifTrue = {});
    /// Without a positive delay the action runs inside this call.
    static void AfterDelay(Action action, TimeInterval delay, Condition ifTrue = {});
    static void AfterDelay(Action action, TimeInterval delay, const engine::Object* ifAlive, Condition ifTrue = {});
};

}  // namespace core
