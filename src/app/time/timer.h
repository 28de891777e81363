#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace app {

/// Counts game time down, one countdown at a time, and calls back at zero.
class Timer : public engine::Component {
public:
    /// Seconds. Changing it lengthens or shortens the running countdown.
    float TimeLeft = 0;
    std::function<void()> onCountdownFinishedDelegate;

    /// Replaces a running one. A duration that is not above 0 finishes inside this call.
    void StartCountdown(float duration);
    /// Without the callback.
    void ForceFinishCountdown();

private:
    Routine Countdown(float duration);

    DESCRIBE(Timer, (engine::Component), TimeLeft)
};

}  // namespace app
