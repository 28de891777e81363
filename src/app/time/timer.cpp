#include "app/time/timer.h"

#include "engine/base/clock.h"

namespace app {

void Timer::StartCountdown(float duration) {
    StopAllRoutines();
    StartRoutine(Countdown(duration));
}

void Timer::ForceFinishCountdown() {
    TimeLeft = 0;
    StopAllRoutines();
}

Routine Timer::Countdown(float duration) {
    for (TimeLeft = duration; TimeLeft > 0;) {
        TimeLeft -= engine::Time::DeltaTime();
        co_await engine::NextFrame();
    }
    TimeLeft = 0;
    // A copy, since the callback may replace itself.
    if (const auto finished = onCountdownFinishedDelegate) finished();
}

}  // namespace app
