#pragma once

#include <functional>

#include "engine/animation/tween.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasGroup;
class Graphic;
class RectTransform;
class Slider;
class SpriteRenderer;
}  // namespace engine

namespace app {

/// Starts tweens with the game's usual settings. Each starts at once and does nothing for a null target. Positions are
/// local, and durations are seconds.
class Tween {
public:
    using SceneObject = engine::SceneObject;

    /// Ends the tweens of the object's placement; those that are finite jump to their end first.
    static void StopAnimate(SceneObject* transform);

    // With a duration that is not above 0 the callback gets the target, once, inside the call. The callback must be
    // safe to call until the end: see WhileAlive.
    static void AnimateInt(int current, int target, float duration, std::function<void(int)> progressCallback);
    static void AnimateFloat(float current, float target, float duration, std::function<void(float)> progressCallback);

    /// `movement` is where to, not how far.
    static void AnimateMoveOnce(SceneObject* transform, Vec3 movement, float duration);
    static void AnimateMoveXOnce(SceneObject* transform, float target, float duration);
    static void AnimateMoveYOnce(SceneObject* transform, float target, float duration);
    // By that much from where it is.
    static void AnimateMoveXUnitsOnce(SceneObject* transform, float movement, float duration);
    static void AnimateMoveYUnitsOnce(SceneObject* transform, float movement, float duration);

    /// For an image or a text.
    static void AnimateColorOnce(engine::Graphic* graphic, Color color, float duration);
    static void AnimateColorOnce(engine::SpriteRenderer* sprite, Color color, float duration);

    static void AnimateScale(SceneObject* transform, Vec3 target, float duration);
    static void AnimateScale(SceneObject* transform, float target, float duration, engine::Ease easeType, int loopCount,
                             engine::LoopType loopType);
    /// There and back until it is stopped.
    static void AnimateScaleYoyo(SceneObject* transform, float target, float duration);
    /// There and back once.
    static void AnimateScaleBounce(SceneObject* transform, float target, float duration);

    // Both go at an even pace.
    static void AnimateValue(engine::Slider* slider, float startValue, float endValue, float duration,
                             std::function<void()> completeCallback = {});
    static void AnimateFade(engine::CanvasGroup* group, float endValue, float duration, float delay = 0,
                            std::function<void()> completionCallback = {});

    static void AnimateAnchorPos(engine::RectTransform* rectTransform, Vec2 targetPos, float duration);
    // By that much from where it is.
    static void AnimateMoveAnchoredXPos(engine::RectTransform* rectTransform, float movement, float duration);
    static void AnimateMoveAnchoredYPos(engine::RectTransform* rectTransform, float movement, float duration);
};

/// Marks the scene's home of animations.
class AnimationController : public engine::Component {
public:
    static inline Ref<AnimationController> Current;

private:
    void Awake() override { Current = this; }

    DESCRIBE(AnimationController, (engine::Component))
};

}  // namespace app
