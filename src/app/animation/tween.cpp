/*
 * Wraps the engine's tween calls in one-line starters for moves, scales, colours, sliders and
 * fades. Most calls pass straight through to Tweens or UiTweens; the relative moves first turn a
 * distance into an end position. A tween belongs to the object it is started on, and that is how
 * StopAnimate finds the ones to end. The number animations belong to no object and report through
 * a callback.
 */
#include "app/animation/tween.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/layout/rect_transform.h"
#include "engine/ui/ui_tweens.h"

namespace app {
namespace {

using engine::Ease;
using engine::LoopType;
using engine::RectTransform;
using engine::Tweens;
using engine::UiTweens;

/// Leaves the other axis free for another tween.
void MoveAnchored(RectTransform* rect, engine::Axis axis, float movement, float duration) {
    if (!rect) return;
    // Start and end are fixed at the call: from 10 with a movement of 50 the tween runs to 60. A
    // second call made at 30 would head for 80.
    const float start = rect->AnchoredPosition()[axis];
    Tweens::Value(rect, start, start + movement, duration, [rect, axis](float value) {
        // Read anew at each step, because a position kept from the start would undo what happens
        // on the other axis meanwhile.
        Vec2 position = rect->AnchoredPosition();
        position[axis] = value;
        rect->SetAnchoredPosition(position);
    });
}

}  // namespace

void Tween::StopAnimate(SceneObject* transform) {
    if (!transform) return;
    // Anchored moves are started on the RectTransform and the other moves and scales on the object
    // itself, so both have to be named here.
    if (const auto* rect = transform->GetComponent<RectTransform>()) Tweens::Kill(rect, true);
    Tweens::Kill(transform, true);
}

void Tween::AnimateInt(int current, int target, float duration, std::function<void(int)> progressCallback) {
    // The share of the way is what moves, because a float cannot hold every int.
    AnimateFloat(0, 1, duration, [=](float share) {
        // The difference is taken in double, since from -2000000000 to 2000000000 it is
        // 4000000000, more than an int holds. Half way from 10 to 20 gives 15, and a share of 1
        // gives the target exactly.
        progressCallback(engine::SaturatingCast(current + (static_cast<double>(target) - current) * share));
    });
}

void Tween::AnimateFloat(float current, float target, float duration, std::function<void(float)> progressCallback) {
    if (duration <= 0) return progressCallback(target);
    // The null target means that StopAnimate cannot reach this tween.
    Tweens::Value(nullptr, current, target, duration, std::move(progressCallback));
}

void Tween::AnimateMoveOnce(SceneObject* transform, Vec3 movement, float duration) {
    Tweens::LocalMove(transform, movement, duration);
}

void Tween::AnimateMoveXOnce(SceneObject* transform, float target, float duration) {
    Tweens::LocalMoveX(transform, target, duration);
}

void Tween::AnimateMoveYOnce(SceneObject* transform, float target, float duration) {
    Tweens::LocalMoveY(transform, target, duration);
}

void Tween::AnimateMoveXUnitsOnce(SceneObject* transform, float movement, float duration) {
    // The check is needed here because the position is read before the engine is called. From x =
    // 3 a movement of 2 becomes the target 5.
    if (transform) AnimateMoveXOnce(transform, transform->LocalPosition().x + movement, duration);
}

void Tween::AnimateMoveYUnitsOnce(SceneObject* transform, float movement, float duration) {
    if (transform) AnimateMoveYOnce(transform, transform->LocalPosition().y + movement, duration);
}

void Tween::AnimateColorOnce(engine::Graphic* graphic, Color color, float duration) {
    UiTweens::Tint(graphic, color, duration);
}

void Tween::AnimateColorOnce(engine::SpriteRenderer* sprite, Color color, float duration) {
    // The starting colour is the one the sprite has at the call, so a tint that begins during
    // another carries on from the colour shown.
    if (sprite) Tweens::Value(sprite, sprite->color, color, duration, [sprite](Color value) { sprite->color = value; });
}

void Tween::AnimateScale(SceneObject* transform, Vec3 target, float duration) {
    Tweens::Scale(transform, target, duration);
}

void Tween::AnimateScale(SceneObject* transform, float target, float duration, Ease easeType, int loopCount,
                         LoopType loopType) {
    Tweens::Scale(transform, target, duration).SetEase(easeType).SetLoops(loopCount, loopType);
}

void Tween::AnimateScaleYoyo(SceneObject* transform, float target, float duration) {
    AnimateScale(transform, target, duration, Ease::InOutSine, engine::TweenHandle::Endless, LoopType::Yoyo);
}

void Tween::AnimateScaleBounce(SceneObject* transform, float target, float duration) {
    // Two loops make one round trip: from 1 towards 1.2, the first ends at 1.2 and the second back
    // at 1.
    AnimateScale(transform, target, duration, Ease::InOutSine, 2, LoopType::Yoyo);
}

void Tween::AnimateValue(engine::Slider* slider, float startValue, float endValue, float duration,
                         std::function<void()> completeCallback) {
    // With a null slider completeCallback is not called either, so nothing may depend on it in
    // that case.
    if (!slider) return;
    // Slide is given just an end value, so the start has to be set on the slider beforehand.
    slider->SetValue(startValue);
    UiTweens::Slide(slider, endValue, duration).SetEase(Ease::Linear).OnComplete(std::move(completeCallback));
}

void Tween::AnimateFade(engine::CanvasGroup* group, float endValue, float duration, float delay,
                        std::function<void()> completionCallback) {
    UiTweens::Fade(group, endValue, duration)
        .SetDelay(delay)
        .SetEase(Ease::Linear)
        .OnComplete(std::move(completionCallback));
}

void Tween::AnimateAnchorPos(RectTransform* rectTransform, Vec2 targetPos, float duration) {
    UiTweens::AnchoredMove(rectTransform, targetPos, duration);
}

void Tween::AnimateMoveAnchoredXPos(RectTransform* rectTransform, float movement, float duration) {
    MoveAnchored(rectTransform, engine::AxisX, movement, duration);
}

void Tween::AnimateMoveAnchoredYPos(RectTransform* rectTransform, float movement, float duration) {
    MoveAnchored(rectTransform, engine::AxisY, movement, duration);
}

}  // namespace app
