#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace game {

/// Counts whole seconds down, one countdown at a time. It reports one more than the amount at once, the amount in the
/// next frame, and from then on one less each second.
class CountDownTimer {
public:
    using TickCallback = std::function<void(float)>;
    using FinishedCallback = std::function<void()>;

    CountDownTimer() = default;
    CountDownTimer(const CountDownTimer&) = delete;
    ~CountDownTimer() { StopTimer(); }

    /// `context` is a component or an app::IRoutineContext; the countdown ends silently with its routines. Either
    /// callback may be empty, and the second may start the timer again.
    template <class Context>
    void StartTimer(Context& context, float countDownAmount, TickCallback onCountDownTick,
                    FinishedCallback onCountDownFinished) {
        Prepare(countDownAmount, std::move(onCountDownTick), std::move(onCountDownFinished));
        _updateTimeRoutine = context.StartRoutine(UpdateTime());
    }
    void StopTimer() { std::exchange(_updateTimeRoutine, {}).Stop(); }

private:
    void Prepare(float amount, TickCallback onTick, FinishedCallback onFinished);
    Routine UpdateTime();

    float _countDownAmount = 0;
    TickCallback _onCountDownTick;
    FinishedCallback _onCountDownFinished;
    engine::RoutineHandle _updateTimeRoutine;
};

/// A text that shows a countdown. Disabling it stops the countdown.
class CountDownText : public engine::Component {
public:
    template <class Context>
    void StartTimer(Context& context, float countDownAmount, CountDownTimer::FinishedCallback onCountDownFinished) {
        _countDownTimer.StartTimer(
            context, countDownAmount, [this](float amount) { Show(amount); }, std::move(onCountDownFinished));
    }
    void StopTimer() { _countDownTimer.StopTimer(); }
    /// For a countdown that runs elsewhere.
    void Show(float amount) const;

private:
    void OnDisable() override { StopTimer(); }

    CountDownTimer _countDownTimer;
    Ref<engine::Text> _countDownText;
    /// A time span's pattern; "ss" is the plain number of seconds.
    std::string _labelFormat = "mm\\:ss";
    bool _isFormatInSeconds = false;

    DESCRIBE(CountDownText, (engine::Component), _countDownText, _labelFormat, _isFormatInSeconds)
};

}  // namespace game
