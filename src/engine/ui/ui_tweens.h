#pragma once

#include "engine/animation/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Slider;

/// Tweens of the UI's own values. Each belongs to the component given, and does nothing for null.
class UiTweens {
public:
    static TweenHandle Fade(CanvasGroup* group, float alpha, float duration);
    static TweenHandle Fade(Graphic* graphic, float alpha, float duration);
    static TweenHandle Tint(Graphic* graphic, Color color, float duration);
    static TweenHandle Fill(Image* image, float amount, float duration);
    static TweenHandle AnchoredMove(RectTransform* rect, Vec2 position, float duration);
    static TweenHandle Resize(RectTransform* rect, Vec2 sizeDelta, float duration);
    static TweenHandle Slide(Slider* slider, float value, float duration);
};

}  // namespace engine
