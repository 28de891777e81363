#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/animation/ease.h"
#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/scene/routine.h"

namespace engine {

class SceneObject;
struct TweenState;

enum class LoopType { Restart, Yoyo };

/// A running tween. Settings are chained onto the call that made it, before it first moves. An empty handle, or one
/// whose tween has ended, ignores everything.
class TweenHandle {
public:
    static constexpr int Endless = -1;

    TweenHandle() = default;

    /// OutQuad unless set.
    TweenHandle SetEase(Ease ease) const;
    TweenHandle SetDelay(float seconds) const;
    /// With Yoyo, there and back are two loops.
    TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// The end value is added to the start value.
    TweenHandle SetRelative() const;
    /// Ignores the time scale.
    TweenHandle SetUnscaled() const;
    TweenHandle OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    /// With `complete`, a finite tween first jumps to its end and calls its completion.
    void Kill(bool complete = false) const;
    /// For a routine: over when the tween has ended or was killed.
    ConditionWait Finished() const;

protected:
    friend class Tweens;
    friend class TweenSequence;

    std::weak_ptr<TweenState> _state;
};

/// Tweens, pauses and calls on one time line. A tween that is added is from then on run, and killed, with the sequence.
class TweenSequence : public TweenHandle {
public:
    /// After all that is there.
    TweenSequence Append(TweenHandle tween) const;
    /// Together with the one appended last.
    TweenSequence Join(TweenHandle tween) const;
    TweenSequence AppendInterval(float seconds) const;
    TweenSequence AppendCallback(std::function<void()> callback) const;
};

/// Moves values over time, once a frame after the updates. A tween reads its start value when its delay is over. It
/// goes on while its target is inactive and ends, without its completion, when the target is destroyed. The shortcuts
/// here and in ui_tweens.h do nothing for a null target.
class Tweens {
public:
    /// `end` is a float, Vec2, Vec3, Vec4 or Color. The target may be null; it is what Kill finds the tween by.
    template <class T, class Getter, class Setter>
    static TweenHandle To(const Object* target, Getter get, Setter set, T end, float duration) {
        return Start(
            target, [get] { return Widen(T(get())); }, [set](Vec4 value) { set(Narrow<T>(value)); }, Widen(end),
            duration);
    }
    /// Hands `set` each value from `start` to `end`.
    template <class T, class Setter>
    static TweenHandle Value(const Object* target, T start, T end, float duration, Setter set) {
        return To(
            target, [start] { return start; }, std::move(set), end, duration);
    }
    /// Through a getter and a setter of the target: `Property(sprite, &Sprite::Tint, &Sprite::SetTint, red, 1)`.
    template <class Target, class Getter, class Setter, class T>
    static TweenHandle Property(Target* target, Getter get, Setter set, T end, float duration) {
        if (!target) return {};
        return To(
            target, [=] { return std::invoke(get, target); }, [=](T value) { (target->*set)(value); }, end, duration);
    }
    static TweenSequence Sequence(const Object* target = nullptr);

    static TweenHandle Move(SceneObject* object, Vec3 position, float duration);
    static TweenHandle LocalMove(SceneObject* object, Vec3 position, float duration);
    static TweenHandle LocalMoveX(SceneObject* object, float x, float duration);
    static TweenHandle LocalMoveY(SceneObject* object, float y, float duration);
    static TweenHandle Scale(SceneObject* object, Vec3 scale, float duration);
    static TweenHandle Scale(SceneObject* object, float scale, float duration);
    static TweenHandle ScaleX(SceneObject* object, float x, float duration);
    static TweenHandle ScaleY(SceneObject* object, float y, float duration);
    /// From the present angle, taken within (-180, 180], straight to `degrees`.
    static TweenHandle LocalRotate(SceneObject* object, float degrees, float duration);

    /// Every tween of that target; see TweenHandle::Kill.
    static void Kill(const Object* target, bool complete = false);
    static bool IsTweening(const Object* target);

private:
    static TweenHandle Start(const Object* target, std::function<Vec4()> get, std::function<void(Vec4)> set, Vec4 end,
                             float duration);

    static Vec4 Widen(float value) { return {value, 0, 0, 0}; }
    static Vec4 Widen(Vec2 value) { return {value, 0, 0}; }
    static Vec4 Widen(Vec3 value) { return {value, 0}; }
    static Vec4 Widen(Vec4 value) { return value; }
    static Vec4 Widen(Color value) { return {value.r, value.g, value.b, value.a}; }

    template <class T>
    static T Narrow(Vec4 value) {
        if constexpr (std::is_same_v<T, float>) {
            return value.x;
        } else if constexpr (std::is_same_v<T, Color>) {
            return {value.x, value.y, value.z, value.w};
        } else {
            return T(value);
        }
    }
};

/// Advances the tweens every frame, and drops them when destroyed.
class TweenSystem {
public:
    TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    ~TweenSystem();
};

}  // namespace engine
