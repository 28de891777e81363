/*
 * Works out what a tween or a sequence shows at a given time. Seek turns the time since its making
 * into a loop and a time within that loop; Show then sets a value or, for a sequence, seeks the
 * children to their own times. The start value and each child's flags carry over from call to
 * call, so that time can also run backwards.
 */
#include "engine/animation/tween_state.h"

#include <algorithm>

namespace engine {
namespace {

// Less than any child's start time, so that showing it also undoes children that begin at 0.
constexpr float BeforeTheStart = -1;
/// Frame times and durations are sums of floats; this keeps rounding from costing a frame or a sequence's last step.
constexpr double Tolerance = 1e-5;

}  // namespace

bool TweenState::HasLostATarget() const {
    return target.IsDestroyed() ||
           std::ranges::any_of(children, [](const Child& child) { return child.tween->HasLostATarget(); });
}

bool TweenState::Moves(const Object* object) const {
    return target.InstanceId() == object->InstanceId() ||
           std::ranges::any_of(children, [&](const Child& child) { return child.tween->Moves(object); });
}

bool TweenState::Seek(double time) {
    if (time + Tolerance < delay) {
        if (hasStarted) Show(BeforeTheStart);
        currentLoop = 0;
        return false;
    }
    // The start is read once; later loops and replays in a sequence use the same value.
    if (!std::exchange(hasStarted, true) && get) {
        start = get();
        if (isRelative) end += start;
    }

    const bool isOver = !IsEndless() && time + Tolerance >= TotalTime();
    const double running = std::max(time - delay, 0.0);
    // A tween with a duration of 0 is over by now, so this never divides by it.
    const int loop = isOver ? std::max(loops, 1) - 1 : SaturatingCast(running / duration);
    if (loop > currentLoop && !children.empty()) FinishLoop();
    currentLoop = loop;

    // With delay 0.5, duration 2 and two loops, time 3 is loop 1 at 0.5, which Yoyo shows as 1.5.
    const float timeInLoop = isOver ? duration : static_cast<float>(running - static_cast<double>(loop) * duration);
    const bool isReturning = loopType == LoopType::Yoyo && loop % 2 == 1;
    Show(isReturning ? duration - timeInLoop : timeInLoop);
    return isOver;
}

void TweenState::Die() {
    isDead = true;
    for (const Child& child : children) child.tween->Die();
}

void TweenState::Show(float timeInLoop) {
    if (!set) return ShowChildren(timeInLoop);
    const float progress = timeInLoop >= duration ? 1 : timeInLoop <= 0 ? 0 : Eased(ease, timeInLoop / duration);
    set(progress == 1 ? end : LerpUnclamped(start, end, progress));
}

void TweenState::ShowChildren(float timeInLoop) {
    // Going back, the later children are undone first, so that the earliest has the last word on a shared value.
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        const double time = timeInLoop - child->startTime;
        if (time + Tolerance < child->tween->TotalTime()) child->hasEnded = false;
        if (time + Tolerance < 0 && std::exchange(child->hasBegun, false) && !child->tween->isDead) {
            child->tween->Seek(time);
        }
    }
    // By index, since a callback may add to the sequence.
    for (std::size_t index = 0; index < children.size(); ++index) {
        Child& child = children[index];
        TweenState& tween = *child.tween;
        const double time = timeInLoop - child.startTime;
        if (time + Tolerance < 0 || child.hasEnded || tween.isDead) continue;
        child.hasBegun = true;
        if (!tween.Seek(time)) continue;
        // Indexed anew, since a callback within Seek may have moved the children. The child does
        // not die on completion, as the next loop plays it again.
        children[index].hasEnded = true;
        if (tween.onComplete && !tween.isDead) tween.onComplete();
    }
}

void TweenState::FinishLoop() {
    const bool wasReturning = loopType == LoopType::Yoyo && currentLoop % 2 == 1;
    // Runs what the last step skipped: with steps at 0.95 and 1.05 in a loop of 1, a callback at
    // 0.98 still fires.
    if (!wasReturning) Show(duration);
    if (wasReturning || loopType == LoopType::Restart) Show(BeforeTheStart);
}

}  // namespace engine
