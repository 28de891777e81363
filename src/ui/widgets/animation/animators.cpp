/*
 * Scales content up from zero, blinks an image and tints sprites, with tweens started on the
 * object they change so that a restart or reset can kill them there. The bounce and the blink
 * first put their target in its hidden state, then begin at once or through a delayed Invoke. The
 * flash is a routine that waits out one tint before it starts the next.
 */
#include "ui/widgets/animation/animators.h"

#include "app/animation/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/ui_tweens.h"

namespace ui {

using engine::Tweens;

void BounceAnimationController::OnEnable() {
    if (!Content) return;
    Tweens::Kill(Content);
    Content->SetLocalScale(Vec3(0));
    if (AnimationDelay <= 0) return Bounce();
    // A call still pending from an earlier enable would otherwise bounce the content a second
    // time.
    CancelInvoke(&BounceAnimationController::Bounce);
    Invoke(&BounceAnimationController::Bounce, AnimationDelay);
}

void BounceAnimationController::Bounce() {
    Tweens::Scale(Content, TargetScale, AnimationDuration).SetEase(EaseType);
}

void BlinkAnimationController::OnEnable() {
    if (AnimateOnStart) Animate();
}

void BlinkAnimationController::Animate() {
    // This drops a pending Blink and the endless tween, so Animate can be called again at any
    // time. It also sets alpha to 1, so the zero has to come after it.
    StopBlinking();
    imageToBlink->SetAlpha(0);
    if (AnimationDelay <= 0) return Blink();
    Invoke(&BlinkAnimationController::Blink, AnimationDelay);
}

void BlinkAnimationController::AnimateWithDelay(float delay) {
    AnimationDelay = delay;
    Animate();
}

void BlinkAnimationController::Blink() {
    engine::UiTweens::Fade(imageToBlink.Get(), 1, BlinkDuration)
        .SetEase(engine::Ease::OutFlash)
        .SetLoops(engine::TweenHandle::Endless, engine::LoopType::Yoyo);
}

void BlinkAnimationController::StopBlinking() {
    CancelInvoke(&BlinkAnimationController::Blink);
    Tweens::Kill(&*imageToBlink, true);
    imageToBlink->SetAlpha(1);
}

Routine AnimationFlash::FlashColor(Color color) {
    // The default 0.3 gives 0.15 seconds to the colour and 0.15 back to white.
    const float half = flashDuration / 2;
    TintAll(color, half);
    co_await engine::Seconds(half);
    TintAll(Color::White, half);
    co_await engine::Seconds(half);
}

void AnimationFlash::TintAll(Color color, float seconds) {
    for (engine::SpriteRenderer* sprite : sprites) {
        if (!sprite) continue;
        // Each step takes the tint's red, green and blue but the sprite's current alpha, so a fade
        // running elsewhere is kept.
        Tweens::Value(sprite, sprite->color, color, seconds,
                      [sprite](Color tint) { sprite->color = tint.WithAlpha(sprite->color.a); });
    }
}

void AnimationFlash::ResetSpritesColor() {
    for (engine::SpriteRenderer* sprite : sprites) {
        if (!sprite) continue;
        Tweens::Kill(sprite);
        sprite->color = Color::White;
    }
}

}  // namespace ui
