#pragma once

#include <vector>

#include "engine/animation/ease.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class SpriteRenderer;
}  // namespace engine

namespace ui {

/// Pops its content up from nothing whenever it is enabled.
class BounceAnimationController : public engine::Component {
public:
    Ref<engine::SceneObject> Content;
    float TargetScale = 1;
    float AnimationDuration = 0.5f;
    float AnimationDelay = 0;
    engine::Ease EaseType = engine::Ease::OutBounce;

private:
    void OnEnable() override;
    void Bounce();

    DESCRIBE(BounceAnimationController, (engine::Component), Content, TargetScale, AnimationDuration, AnimationDelay,
             EaseType)
};

/// Blinks an image until it is told to stop.
class BlinkAnimationController : public engine::Component {
public:
    float BlinkDuration = 0.5f;
    float AnimationDelay = 0;
    bool AnimateOnStart = false;
    Ref<engine::Image> imageToBlink;

    void Animate();
    void AnimateWithDelay(float delay);
    /// Leaves the image opaque.
    void StopBlinking();

private:
    void OnEnable() override;
    void Blink();

    DESCRIBE(BlinkAnimationController, (engine::Component), BlinkDuration, AnimationDelay, AnimateOnStart, imageToBlink,
             Animate, StopBlinking)
};

/// Flashes white sprites in a colour.
class AnimationFlash : public engine::Component {
public:
    std::vector<Ref<engine::SpriteRenderer>> sprites;
    float flashDuration = 0.3f;

    float FlashDuration() const { return flashDuration; }
    /// To the colour and back to white, each as opaque as it is. The caller runs it.
    Routine FlashColor(Color color);
    void ResetSpritesColor();

private:
    void TintAll(Color color, float seconds);

    DESCRIBE(AnimationFlash, (engine::Component), sprites, flashDuration)
};

}  // namespace ui
