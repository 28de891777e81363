/*
 * Animates a popup's panel: it slides in folded from the side, unfolds and then shows its content;
 * hiding takes the content away, folds the panel and slides it out. Showing and hiding both stop
 * what is running before they start their routine, so the two never pull at the panel together. On
 * a low-end device or with an inactive owner nothing moves, but HidePopup still calls its
 * callback, at once.
 */
#include "ui/shell/popups/popup_transition_animation.h"

#include "app/animation/tween.h"
#include "app/device/device_info.h"
#include "engine/animation/tween.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"

namespace ui {
namespace {

using app::Tween;
using engine::Seconds;

constexpr Vec3 OffScreen{-1000, 0, 0};
constexpr Vec3 Folded{1, 0.1f, 1};
constexpr float SlideSeconds = 0.2f;
constexpr float UnfoldSeconds = 0.15f;
constexpr float FoldSeconds = 0.2f;
constexpr float FadeSeconds = 0.25f;
/// How far the fade has come when the panel begins to fold.
constexpr float FadeLeadSeconds = 0.1f;

}  // namespace

void PopupTransitionAnimation::ShowPopup(Vec3 offset) {
    // Stays in the field, so a later ShowPopup without an offset slides to the same place.
    _positionOffest = offset;
    ShowPopup();
}

void PopupTransitionAnimation::ShowPopup() {
    if (!Owner().ActiveInHierarchy() || app::RamHelper::IsLowEndDevice()) return;
    Stop();
    Reset();
    StartRoutine(ShowSequence());
}

void PopupTransitionAnimation::HidePopup(GoToNextScreen goToNextScreen) {
    // A second request during the hiding is dropped together with its callback, so a double tap
    // moves on only once.
    if (_isHiding) return;
    if (app::RamHelper::IsLowEndDevice() || !Owner().ActiveInHierarchy()) {
        if (goToNextScreen) goToNextScreen();
        return;
    }
    Stop();
    _isHiding = true;
    StartRoutine(HideSequence(std::move(goToNextScreen)));
}

void PopupTransitionAnimation::Stop() {
    // A hide that is cut short never reaches the line that clears the flag, so it is cleared here.
    // HidePopup must therefore set it after calling Stop.
    _isHiding = false;
    StopAllRoutines();
    if (PanelTransform) engine::Tweens::Kill(PanelTransform);
    if (CloseImage) engine::Tweens::Kill(CloseImage);
    if (popupElements) engine::Tweens::Kill(popupElements);
}

void PopupTransitionAnimation::Reset() {
    PanelTransform->SetLocalPosition(OffScreen);
    PanelTransform->SetLocalScale(Folded);
    if (CloseImage) CloseImage->SetAlpha(0);
    SetContentAlpha(0);
}

void PopupTransitionAnimation::FadeCloseImage(float alpha) {
    if (CloseImage) Tween::AnimateColorOnce(CloseImage.Get(), CloseImage->color.WithAlpha(alpha), FadeSeconds);
}

void PopupTransitionAnimation::SetContentAlpha(float alpha) {
    if (!popupElements) return;
    // A fade still running would overwrite the value at its next step.
    engine::Tweens::Kill(popupElements);
    popupElements->alpha = alpha;
}

Routine PopupTransitionAnimation::ShowSequence() {
    Tween::AnimateMoveOnce(PanelTransform, _positionOffest, SlideSeconds);
    co_await Seconds(SlideSeconds);

    Tween::AnimateScale(PanelTransform, Vec3(1), UnfoldSeconds);
    FadeCloseImage(1);
    if (ShouldAnimateFadeContent) {
        Tween::AnimateFade(popupElements, 1, FadeSeconds);
        co_return;
    }
    co_await Seconds(UnfoldSeconds);
    SetContentAlpha(1);
}

Routine PopupTransitionAnimation::HideSequence(GoToNextScreen goToNextScreen) {
    FadeCloseImage(0);
    if (ShouldAnimateFadeContent) Tween::AnimateFade(popupElements, 0, FadeSeconds);
    co_await Seconds(FadeLeadSeconds);

    // Ends the 0.25-second fade after 0.1 seconds, so that no content is left to be squashed with
    // the folding panel.
    SetContentAlpha(0);
    Tween::AnimateScale(PanelTransform, Folded, FoldSeconds);
    co_await Seconds(FoldSeconds);

    Tween::AnimateMoveOnce(PanelTransform, OffScreen, SlideSeconds);
    co_await Seconds(SlideSeconds);

    // Cleared before the callback, so that a new hide requested from there is not ignored.
    _isHiding = false;
    if (goToNextScreen) goToNextScreen();
}

}  // namespace ui
