/*
 * Starts tweens by handing Tweens::Property the component, a field or method to read the value
 * from, the setter to change it through, the target and the duration. Nothing is kept here, so the
 * returned handle is all that a caller gets to hold on to the tween.
 */
#include "engine/ui/ui_tweens.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/image.h"

namespace engine {

TweenHandle UiTweens::Fade(CanvasGroup* group, float alpha, float duration) {
    return Tweens::Property(group, &CanvasGroup::alpha, &CanvasGroup::SetAlpha, alpha, duration);
}

TweenHandle UiTweens::Fade(Graphic* graphic, float alpha, float duration) {
    return Tweens::Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, duration);
}

// The target is a whole Color, so a caller who wants to keep the graphic's present alpha has to
// put it into the color given.
TweenHandle UiTweens::Tint(Graphic* graphic, Color color, float duration) {
    return Tweens::Property(graphic, &Graphic::color, &Graphic::SetColor, color, duration);
}

TweenHandle UiTweens::Fill(Image* image, float amount, float duration) {
    return Tweens::Property(image, &Image::fillAmount, &Image::SetFillAmount, amount, duration);
}

TweenHandle UiTweens::AnchoredMove(RectTransform* rect, Vec2 position, float duration) {
    return Tweens::Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position,
                            duration);
}

TweenHandle UiTweens::Resize(RectTransform* rect, Vec2 sizeDelta, float duration) {
    return Tweens::Property(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, sizeDelta, duration);
}

TweenHandle UiTweens::Slide(Slider* slider, float value, float duration) {
    return Tweens::Property(slider, &Slider::Value, &Slider::SetValue, value, duration);
}

}  // namespace engine
