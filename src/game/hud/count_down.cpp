/*
 * Drives a countdown with one routine that reports each step and then calls the finish callback,
 * and formats such amounts for a label.
 */
#include "game/hud/count_down.h"

#include "core/time/time_span.h"
#include "engine/ui/graphics/text.h"

namespace game {

void CountDownTimer::Prepare(float amount, TickCallback onTick, FinishedCallback onFinished) {
    StopTimer();
    _onCountDownTick = std::move(onTick);
    _onCountDownFinished = std::move(onFinished);
    // For 3 this reports 4 at once; the routine then reports 3, 2, 1 and 0, and finishes at 0.
    _countDownAmount = amount + 1;
    if (_onCountDownTick) _onCountDownTick(_countDownAmount);
}

Routine CountDownTimer::UpdateTime() {
    co_await engine::NextFrame();
    while (true) {
        _countDownAmount -= 1;
        if (_onCountDownTick) _onCountDownTick(_countDownAmount);
        if (_countDownAmount <= 0) break;
        co_await engine::Seconds(1);
    }

    // The callback may start the next countdown, which replaces both the handle and the callback itself.
    _updateTimeRoutine = {};
    // Calls a copy, because replacing the member while it runs would destroy the function being
    // executed.
    if (const FinishedCallback onFinished = _onCountDownFinished) onFinished();
}

void CountDownText::Show(float amount) const {
    const bool isInSeconds = _isFormatInSeconds || _labelFormat == "ss";
    _countDownText->text =
        isInSeconds ? fmt::to_string(amount) : core::TimeSpan::FromSeconds(amount).ToString(_labelFormat);
}

}  // namespace game
