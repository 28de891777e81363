#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Steps the routines that components have started, in the order they were started.
class RoutineScheduler {
public:
    enum class Moment { FixedStep, AfterUpdate, EndOfFrame };

    static RoutineHandle Start(Component& owner, Routine routine);
    static void Stop(RunningRoutine& routine);
    static void StopAll(const Component& owner);

    /// Steps those whose wait ends at this moment of the frame.
    static void Resume(Moment moment);
    static void Clear();

    static void BeginWait(RunningRoutine& routine, Wait wait);

private:
    static bool IsDue(const RunningRoutine& routine, Moment moment);
    static void Step(RunningRoutine& routine);
};

}  // namespace engine
