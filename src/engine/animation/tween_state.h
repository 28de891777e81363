#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/animation/tween.h"

namespace engine {

/// One tween, or one sequence of them: what it shows at any moment of its life.
struct TweenState {
    struct Child {
        std::shared_ptr<TweenState> tween;
        float startTime = 0;
        bool hasBegun = false;
        bool hasEnded = false;
    };

    Ref<const Object> target;
    /// Both are empty for a sequence and for a callback in one.
    std::function<Vec4()> get;
    std::function<void(Vec4)> set;
    std::function<void()> onComplete;
    Vec4 start{0};
    Vec4 end{0};

    /// Of one loop.
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool isRelative = false;
    bool isUnscaled = false;

    std::vector<Child> children;
    float lastAppendTime = 0;

    double elapsed = 0;
    int currentLoop = 0;
    bool hasStarted = false;
    bool isInSequence = false;
    bool isCompleting = false;
    bool isDead = false;

    bool IsEndless() const { return loops < 0 && duration > 0; }
    /// With the delay and all loops; an endless tween counts as one.
    float TotalTime() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
    bool HasLostATarget() const;
    bool Moves(const Object* object) const;

    /// Shows the moment `time` after its making; true when that is its end.
    bool Seek(double time);
    void Die();

private:
    void Show(float timeInLoop);
    void ShowChildren(float timeInLoop);
    void FinishLoop();
};

}  // namespace engine
